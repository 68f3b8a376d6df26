#pragma once
// Text helpers of the audit layer: blanks trimmed, ASCII letters in upper case.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace edumetra::audit {

inline std::string apara(std::string_view texto) {
    const auto branco = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!texto.empty() && branco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back())) texto.remove_suffix(1);
    return std::string(texto);
}

inline std::string maiusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return texto;
}

}  // namespace edumetra::audit
