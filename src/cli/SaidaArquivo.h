#pragma once
#include <string>

namespace edumetra::cli {

// Writes the text to the file (through a temporary file renamed over it, so a failure never
// leaves half a file; a device or pipe such as /dev/null is written in place), or to
// standard output when the path is empty.
void gravaSaida(const std::string& caminho, const std::string& conteudo);

}  // namespace edumetra::cli
