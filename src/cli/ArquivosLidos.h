#pragma once
// The files a run of the command line reads, so that its output never replaces one of them.

#include <filesystem>
#include <string>
#include <vector>

#include "core/Ambiente.h"

namespace edumetra::cli {

// NUVA.INI, the credentials file and the local database files of the current and previous
// fiscal years (server paths are not files of this machine).
std::vector<std::filesystem::path> arquivosLidos(const core::Ambiente& ambiente);

// Throws ErroUsuario when `saida` is, by file identity (symbolic and hard links included),
// one of `lidos`. An output that does not exist yet cannot be one of them.
void recusaSaidaSobreArquivoLido(const std::string& saida, const std::vector<std::filesystem::path>& lidos);

}  // namespace edumetra::cli
