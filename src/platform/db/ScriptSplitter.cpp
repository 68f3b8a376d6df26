#include "platform/db/ScriptSplitter.h"

#include <cctype>

#include "platform/db/AsciiCase.h"

namespace edumetra::db {

namespace {

std::string trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

bool startsWithWordsCi(std::string_view text, std::string_view words) {
    std::size_t i = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (words[w] == ' ') {
            if (i >= text.size() || !std::isspace(static_cast<unsigned char>(text[i])))
                return false;
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            continue;
        }
        if (i >= text.size() || asciiUpper(text[i]) != words[w]) return false;
        ++i;
    }
    return i == text.size() || std::isspace(static_cast<unsigned char>(text[i]));
}

// "SET TERM x": the new terminator, or "" when the statement is something else.
std::string newTerminator(const std::string& statement) {
    if (!startsWithWordsCi(statement, "SET TERM")) return {};
    std::string rest = trim(std::string_view(statement).substr(3));
    rest = trim(std::string_view(rest).substr(4));
    return rest;
}

// Index after a comment or quoted run that starts at i, or i when none starts there.
std::size_t skipOpaque(std::string_view s, std::size_t i) {
    const char c = s[i];
    const char next = i + 1 < s.size() ? s[i + 1] : '\0';
    std::size_t end = i;
    if (c == '\'' || c == '"') {
        end = s.find(c, i + 1);
        return end == std::string_view::npos ? s.size() : end + 1;
    }
    if (c == '-' && next == '-') {
        end = s.find('\n', i);
        return end == std::string_view::npos ? s.size() : end + 1;
    }
    if (c == '/' && next == '*') {
        end = s.find("*/", i + 2);
        return end == std::string_view::npos ? s.size() : end + 2;
    }
    return i;
}

}  // namespace

std::vector<std::string> splitScript(std::string_view script) {
    std::vector<std::string> statements;
    std::string terminator = ";";
    std::string current;
    std::size_t i = 0;
    while (i < script.size()) {
        const std::size_t after = skipOpaque(script, i);
        if (after != i) {
            const bool isComment = script[i] == '-' || script[i] == '/';
            if (!isComment || !trim(current).empty()) current.append(script.substr(i, after - i));
            i = after;
            continue;
        }
        if (script.compare(i, terminator.size(), terminator) == 0) {
            std::string statement = trim(current);
            current.clear();
            i += terminator.size();
            if (statement.empty()) continue;
            if (std::string term = newTerminator(statement); !term.empty())
                terminator = term;
            else
                statements.push_back(std::move(statement));
            continue;
        }
        current += script[i++];
    }
    if (std::string rest = trim(current); !rest.empty()) statements.push_back(std::move(rest));
    return statements;
}

}  // namespace edumetra::db
