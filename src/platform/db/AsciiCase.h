#pragma once
// Letter case of SQL names and keywords: ASCII only, whatever the process's locale (the
// engine itself folds unquoted names this way).

#include <string>
#include <string_view>

namespace edumetra::db {

inline char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = asciiUpper(c);
    return out;
}

}  // namespace edumetra::db
