#pragma once
// A value from outside shortened for a one-line message.

#include <string>
#include <string_view>

namespace edumetra::core {

// The text itself when it has at most `limite` characters; otherwise its first characters
// followed by "…" and the full length. Never cuts a UTF-8 character in two; line breaks
// become blanks so that the message stays one line.
std::string TextoResumido(std::string_view texto, std::size_t limite = 60);

}  // namespace edumetra::core
