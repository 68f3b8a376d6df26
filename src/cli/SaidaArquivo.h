#pragma once
#include <string>
#include <utility>
#include <vector>

namespace edumetra::cli {

// Writes the text to the file (through a temporary file renamed over it, so a failure never
// leaves half a file; a device or pipe such as /dev/null is written in place), or to
// standard output when the path is empty. Any failed write, flush or close throws
// ErroUsuario with the cause (a full disk, a closed pipe, ...).
void gravaSaida(const std::string& caminho, const std::string& conteudo);

// Writes several files as one output (path and text each): all of them or, when one cannot be
// written, none (the files that existed stay as they were). Throws ErroUsuario with the cause.
void gravaSaidas(const std::vector<std::pair<std::string, std::string>>& arquivos);

// A file written at the end of a command: its folder must be there, and the path no folder,
// before anything is computed or prepared. Nothing to check for standard output (empty path).
// Throws ErroUsuario.
void validaArquivoDeSaida(const std::string& saida);

// Flushes standard output; throws ErroUsuario when anything written there was lost.
void confirmaSaidaPadrao();

// The files of a statement written one per row set: when `saida` is a folder (an existing one,
// or a path ending in a separator, which is created), "<folder>/<row set>.csv"; otherwise
// `saida` is a prefix: without a closing ".csv", followed by "-" (unless it already ends in
// "-", "_" or ".") and "<row set>.csv".
std::vector<std::string> caminhosPorConjunto(const std::string& saida,
                                             const std::vector<std::string>& conjuntos);

}  // namespace edumetra::cli
