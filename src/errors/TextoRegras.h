#pragma once
// Text helpers with the positions the rules are written in: positions count from 1 and
// 0 means "not found"; copia takes at most n characters from position inicio and answers
// an empty text for a start past the end or a count below 1.

#include <string>
#include <string_view>

namespace edumetra::errors::texto {

inline constexpr const char* CR = "\r";
inline constexpr const char* Q = "\"";

// Position (from 1) of the first occurrence of parte in s at or after position desde.
std::size_t pos(std::string_view parte, std::string_view s, std::size_t desde = 1);
std::string copia(std::string_view s, long long inicio, long long n);
std::string maiusculas(std::string_view s);  // ASCII letters only
std::string minusculas(std::string_view s);  // ASCII letters only
std::string apara(std::string_view s);       // blanks and line breaks at both ends
bool contem(std::string_view s, std::string_view parte);

// The text from position inicio up to the first line feed at or after it (or the end),
// at most maximo characters.
std::string ateQuebraDeLinha(std::string_view s, std::size_t inicio,
                             std::size_t maximo = std::string::npos);

}  // namespace edumetra::errors::texto
