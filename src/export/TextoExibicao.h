#pragma once
// A text as a screen, a terminal or a plain file shows it.

#include <cstddef>
#include <string>

namespace edumetra::exports {

// The number of characters of UTF-8 text (its width in a fixed-width font).
std::size_t larguraUtf8(const std::string& s);

// A text for a text output (a terminal, a plain file): line breaks and tabs become blanks and
// every other control character (escape sequences included) becomes U+FFFD, so a stored
// text can neither break the layout nor drive the terminal.
std::string textoSemControle(const std::string& texto);

}  // namespace edumetra::exports
