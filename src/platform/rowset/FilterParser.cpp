#include "platform/rowset/FilterParser.h"

#include <stdexcept>

#include "platform/rowset/CellConvert.h"
#include "platform/rowset/FieldNames.h"
#include "platform/rowset/FilterLexer.h"
#include "platform/rowset/Utf8.h"

namespace edumetra::rowset::filter {

namespace {

struct Constant {
    std::string text;
    bool quoted = false;
    std::size_t offset = 0;
};

CompareOp compareOp(const std::string& text) {
    if (text == "=") return CompareOp::Equal;
    if (text == "<>") return CompareOp::NotEqual;
    if (text == "<") return CompareOp::Less;
    if (text == ">") return CompareOp::Greater;
    if (text == "<=") return CompareOp::LessEqual;
    return CompareOp::GreaterEqual;
}

class Parser {
public:
    Parser(std::string_view e, const std::vector<FieldDef>& fields)
        : e_(e), fields_(fields), tokens_(tokenize(e)) {}

    NodePtr run() {
        if (peek().kind == TokenKind::End) return nullptr;
        NodePtr root = expression();
        if (peek().kind != TokenKind::End) failAt(peek(), "texto inesperado '" + peek().text + "'");
        return root;
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    const Token& take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }

    bool isKeyword(const Token& t, std::string_view word) const {
        return t.kind == TokenKind::Name && !t.bracketed && sameName(t.text, word);
    }
    bool acceptKeyword(std::string_view word) {
        if (!isKeyword(peek(), word)) return false;
        ++pos_;
        return true;
    }
    bool isAnyKeyword(const Token& t) const {
        for (const char* k : {"AND", "OR", "NOT", "LIKE", "IN", "IS", "NULL"})
            if (isKeyword(t, k)) return true;
        return false;
    }

    [[noreturn]] void failAt(const Token& t, const std::string& reason) const {
        fail(e_, t.offset, t.kind == TokenKind::End ? reason + " no fim da expressão" : reason);
    }

    void expect(TokenKind kind, const char* what) {
        if (peek().kind != kind) failAt(peek(), std::string("'") + what + "' esperado");
        take();
    }

    NodePtr expression() {
        NodePtr left = term();
        while (acceptKeyword("OR")) left = makeOr(std::move(left), term());
        return left;
    }

    NodePtr term() {
        NodePtr left = factor();
        while (acceptKeyword("AND")) left = makeAnd(std::move(left), factor());
        return left;
    }

    NodePtr factor() {
        if (acceptKeyword("NOT")) return makeNot(factor());
        if (peek().kind == TokenKind::LParen) {
            take();
            NodePtr inner = expression();
            expect(TokenKind::RParen, ")");
            return inner;
        }
        if (peek().kind == TokenKind::Name && !isAnyKeyword(peek())) return condition();
        failAt(peek(), "condição esperada");
    }

    std::size_t field(const Token& t) const {
        const int index = findField(fields_, t.text);
        if (index < 0) failAt(t, "campo desconhecido '" + t.text + "'");
        return static_cast<std::size_t>(index);
    }

    NodePtr condition() {
        const std::size_t f = field(take());
        const Token& t = peek();
        if (t.kind == TokenKind::Operator) {
            take();
            return comparison(f, compareOp(t.text), constant());
        }
        if (acceptKeyword("IS")) {
            const bool negate = acceptKeyword("NOT");
            if (!acceptKeyword("NULL")) failAt(peek(), "NULL esperado");
            return makeIsNull(f, negate);
        }
        const bool negate = acceptKeyword("NOT");
        if (acceptKeyword("LIKE")) return makeLike(f, constant().text, negate);
        if (acceptKeyword("IN")) {
            NodePtr list = inList(f);
            return negate ? makeNot(std::move(list)) : std::move(list);
        }
        failAt(peek(), negate ? "LIKE ou IN esperado" : "operador de comparação esperado");
    }

    NodePtr inList(std::size_t f) {
        expect(TokenKind::LParen, "(");
        NodePtr any = comparison(f, CompareOp::Equal, constant());
        while (peek().kind == TokenKind::Comma) {
            take();
            any = makeOr(std::move(any), comparison(f, CompareOp::Equal, constant()));
        }
        expect(TokenKind::RParen, ")");
        return any;
    }

    Constant constant() {
        const Token& t = peek();
        if (t.kind == TokenKind::String || t.kind == TokenKind::Number || isKeyword(t, "TRUE") ||
            isKeyword(t, "FALSE")) {
            take();
            return Constant{t.text, t.kind == TokenKind::String, t.offset};
        }
        failAt(t, "valor esperado");
    }

    NodePtr comparison(std::size_t f, CompareOp op, const Constant& c) const {
        const FieldDef& def = fields_[f];
        const bool equality = op == CompareOp::Equal || op == CompareOp::NotEqual;
        if (equality && c.quoted && c.text.ends_with('*') && utf8::length(c.text) >= 2)
            return makePrefix(f, c.text.substr(0, c.text.size() - 1), op == CompareOp::NotEqual);
        if (def.type == FieldType::Blob)
            fail(e_, c.offset, "o campo blob '" + def.name + "' não pode ser comparado");
        return makeComparison(f, op, typedConstant(def, c), def.type == FieldType::Text);
    }

    // The constant in the field's type; integer fields compare as decimals so that
    // SEQ = 61.5 selects nothing rather than line 62.
    Cell typedConstant(const FieldDef& def, const Constant& c) const {
        FieldDef target = def;
        if (target.type == FieldType::Integer) target.type = FieldType::Double;
        target.size = 0;
        Cell value;
        try {
            value = toFieldType(Cell(c.text), target);
        } catch (const std::invalid_argument&) {
            value = Cell();
        }
        if (value.isNull())
            fail(e_, c.offset, "valor '" + c.text + "' inválido para o campo '" + def.name + "'");
        return value;
    }

    std::string_view e_;
    const std::vector<FieldDef>& fields_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
};

}  // namespace

NodePtr parse(std::string_view expression, const std::vector<FieldDef>& fields) {
    return Parser(expression, fields).run();
}

}  // namespace edumetra::rowset::filter
