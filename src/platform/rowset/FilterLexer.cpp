#include "platform/rowset/FilterLexer.h"

#include "platform/rowset/RowSet.h"
#include "platform/rowset/Utf8.h"

namespace edumetra::rowset::filter {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || isDigit(c) || c == '.' || c == '$'; }

class Lexer {
public:
    explicit Lexer(std::string_view e) : e_(e) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        for (skipBlanks(); pos_ < e_.size(); skipBlanks()) tokens.push_back(next());
        tokens.push_back(Token{TokenKind::End, "", e_.size(), false});
        return tokens;
    }

private:
    void skipBlanks() {
        while (pos_ < e_.size() &&
               (e_[pos_] == ' ' || e_[pos_] == '\t' || e_[pos_] == '\r' || e_[pos_] == '\n'))
            ++pos_;
    }

    char at(std::size_t i) const { return i < e_.size() ? e_[i] : '\0'; }

    Token next() {
        const char c = e_[pos_];
        if (c == '\'') return quoted();
        if (c == '[') return bracketed();
        if (isDigit(c) ||
            ((c == '-' || c == '.') &&
             (isDigit(at(pos_ + 1)) || (at(pos_ + 1) == '.' && isDigit(at(pos_ + 2))))))
            return number();
        if (isNameStart(c)) return name();
        if (c == '(') return single(TokenKind::LParen);
        if (c == ')') return single(TokenKind::RParen);
        if (c == ',') return single(TokenKind::Comma);
        if (c == '=' || c == '<' || c == '>' || c == '!') return op();
        fail(e_, pos_, "caractere inesperado '" + std::string(1, c) + "'");
    }

    Token single(TokenKind kind) { return Token{kind, std::string(1, e_[pos_]), pos_++, false}; }

    Token quoted() {
        const std::size_t start = pos_++;
        std::string value;
        for (;;) {
            if (pos_ >= e_.size()) fail(e_, start, "aspas não fechadas");
            if (e_[pos_] == '\'') {
                if (at(pos_ + 1) != '\'') break;
                ++pos_;
            }
            value += e_[pos_++];
        }
        ++pos_;
        return Token{TokenKind::String, value, start, false};
    }

    Token bracketed() {
        const std::size_t start = pos_++;
        const std::size_t close = e_.find(']', pos_);
        if (close == std::string_view::npos) fail(e_, start, "colchete não fechado");
        Token t{TokenKind::Name, std::string(e_.substr(pos_, close - pos_)), start, true};
        pos_ = close + 1;
        return t;
    }

    Token number() {
        const std::size_t start = pos_;
        if (e_[pos_] == '-') ++pos_;
        while (isDigit(at(pos_))) ++pos_;
        if (at(pos_) == '.' && isDigit(at(pos_ + 1))) {
            ++pos_;
            while (isDigit(at(pos_))) ++pos_;
        }
        if (isNameChar(at(pos_))) fail(e_, pos_, "número inválido");
        return Token{TokenKind::Number, std::string(e_.substr(start, pos_ - start)), start, false};
    }

    Token name() {
        const std::size_t start = pos_;
        while (pos_ < e_.size() && isNameChar(e_[pos_])) ++pos_;
        return Token{TokenKind::Name, std::string(e_.substr(start, pos_ - start)), start, false};
    }

    Token op() {
        const std::size_t start = pos_;
        std::size_t end = pos_ + 1;
        while (end < e_.size() &&
               (e_[end] == '=' || e_[end] == '<' || e_[end] == '>' || e_[end] == '!'))
            ++end;
        const std::string text(e_.substr(start, end - start));
        if (text != "=" && text != "<>" && text != "<" && text != ">" && text != "<=" &&
            text != ">=")
            fail(e_, start, "operador desconhecido '" + text + "'");
        pos_ = end;
        return Token{TokenKind::Operator, text, start, false};
    }

    std::string_view e_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<Token> tokenize(std::string_view expression) { return Lexer(expression).run(); }

void fail(std::string_view expression, std::size_t byteOffset, const std::string& reason) {
    throw FilterError(std::string(expression), utf8::charPosition(expression, byteOffset), reason);
}

}  // namespace edumetra::rowset::filter
