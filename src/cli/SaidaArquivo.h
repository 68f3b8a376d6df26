#pragma once
#include <string>

namespace edumetra::cli {

// Writes the text to the file (through a temporary file renamed over it, so a failure never
// leaves half a file; a device or pipe such as /dev/null is written in place), or to
// standard output when the path is empty. Any failed write, flush or close throws
// ErroUsuario with the cause (a full disk, a closed pipe, ...).
void gravaSaida(const std::string& caminho, const std::string& conteudo);

// Flushes standard output; throws ErroUsuario when anything written there was lost.
void confirmaSaidaPadrao();

}  // namespace edumetra::cli
