#include "errors/TextoRegras.h"

#include <algorithm>

namespace edumetra::errors::texto {

std::size_t pos(std::string_view parte, std::string_view s, std::size_t desde) {
    if (desde < 1) desde = 1;
    const auto p = s.find(parte, desde - 1);
    return p == std::string_view::npos ? 0 : p + 1;
}

std::string copia(std::string_view s, long long inicio, long long n) {
    if (inicio < 1) inicio = 1;
    if (n < 1 || inicio > static_cast<long long>(s.size())) return {};
    return std::string(s.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(n)));
}

std::string maiusculas(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return r;
}

std::string minusculas(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return r;
}

std::string apara(std::string_view s) {
    constexpr std::string_view brancos = " \t\r\n";
    const auto inicio = s.find_first_not_of(brancos);
    if (inicio == std::string_view::npos) return {};
    return std::string(s.substr(inicio, s.find_last_not_of(brancos) - inicio + 1));
}

bool contem(std::string_view s, std::string_view parte) {
    return s.find(parte) != std::string_view::npos;
}

std::string ateQuebraDeLinha(std::string_view s, std::size_t inicio, std::size_t maximo) {
    if (inicio < 1 || inicio > s.size()) return {};
    const auto resto = s.substr(inicio - 1);
    return std::string(resto.substr(0, std::min(resto.find('\n'), maximo)));
}

}  // namespace edumetra::errors::texto
