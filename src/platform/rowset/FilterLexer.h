#pragma once
// Tokens of a filter expression.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace edumetra::rowset::filter {

enum class TokenKind {
    Name,      // field name or keyword (AND, OR, NOT, LIKE, IN, IS, NULL); [bracketed] names too
    String,    // 'text' with '' standing for one quote; text holds the unquoted value
    Number,    // 12, 0061, -3, 1.5; text holds the digits as written
    Operator,  // = <> < > <= >=
    LParen,
    RParen,
    Comma,
    End
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    std::size_t offset = 0;  // byte offset in the expression
    bool bracketed = false;  // a [name]: never a keyword
};

// Splits the expression; throws FilterError on an unclosed quote or bracket,
// an unknown operator or a character that starts no token.
std::vector<Token> tokenize(std::string_view expression);

// Throws FilterError for the expression with the position of byteOffset.
[[noreturn]] void fail(std::string_view expression, std::size_t byteOffset,
                       const std::string& reason);

}  // namespace edumetra::rowset::filter
