#include "platform/db/SqlParams.h"

#include <cctype>

#include "platform/db/AsciiCase.h"

namespace edumetra::db {

namespace {

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// The first n words of the statement, upper case (comments before them skipped roughly).
std::string leadingWords(std::string_view sql, int n) {
    std::string words;
    std::size_t i = 0;
    while (n > 0 && i < sql.size()) {
        while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
        std::size_t start = i;
        while (i < sql.size() && isNameChar(sql[i])) ++i;
        if (i == start) break;
        if (!words.empty()) words += ' ';
        words += asciiUpper(sql.substr(start, i - start));
        --n;
    }
    return words;
}

bool isDdl(const std::string& firstWord) {
    return firstWord == "CREATE" || firstWord == "ALTER" || firstWord == "RECREATE" ||
           firstWord == "DECLARE" || firstWord == "DROP" || firstWord == "COMMENT";
}

// Copies a quoted run starting at sql[i] (the quote) and returns the index after it.
std::size_t copyQuoted(std::string_view sql, std::size_t i, std::string& out) {
    const char quote = sql[i];
    std::size_t end = sql.find(quote, i + 1);
    end = end == std::string_view::npos ? sql.size() : end + 1;
    out.append(sql.substr(i, end - i));
    return end;
}

std::size_t copyUntil(std::string_view sql, std::size_t i, std::string_view terminator,
                      std::string& out) {
    std::size_t end = sql.find(terminator, i);
    end = end == std::string_view::npos ? sql.size() : end + terminator.size();
    out.append(sql.substr(i, end - i));
    return end;
}

}  // namespace

ParsedSql parseParameters(std::string_view sql) {
    ParsedSql parsed;
    const std::string head = leadingWords(sql, 2);
    const std::string first = head.substr(0, head.find(' '));
    if (isDdl(first)) {
        parsed.sql = std::string(sql);
        return parsed;
    }
    const bool executeBlock = head == "EXECUTE BLOCK";
    std::string& out = parsed.sql;
    out.reserve(sql.size());
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
        if (c == '\'' || c == '"') {
            i = copyQuoted(sql, i, out);
        } else if (c == '-' && next == '-') {
            i = copyUntil(sql, i, "\n", out);
        } else if (c == '/' && next == '*') {
            i = copyUntil(sql, i + 2, "*/", out.append("/*"));
        } else if (c == ':' && next == ':') {
            out.append("::");
            i += 2;
        } else if (c == '?') {
            out += '?';
            ++parsed.parameterCount;
            ++i;
        } else if (c == ':' && isNameStart(next)) {
            std::size_t end = i + 1;
            while (end < sql.size() && isNameChar(sql[end])) ++end;
            parsed.names[asciiUpper(sql.substr(i + 1, end - i - 1))].push_back(
                parsed.parameterCount++);
            out += '?';
            i = end;
        } else if (isNameStart(c)) {
            std::size_t end = i;
            while (end < sql.size() && isNameChar(sql[end])) ++end;
            const std::string_view word = sql.substr(i, end - i);
            if (executeBlock && asciiUpper(word) == "AS") {  // the PSQL body keeps its ":var"
                out.append(sql.substr(i));
                return parsed;
            }
            out.append(word);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return parsed;
}

}  // namespace edumetra::db
