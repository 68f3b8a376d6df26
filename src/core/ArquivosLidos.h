#pragma once
// The files a run reads (configuration, credentials, the fiscal years' databases), so that
// no output ever replaces one of them.

#include <filesystem>
#include <vector>

#include "core/Ambiente.h"

namespace edumetra::core {

// NUVA.INI, the credentials file and the local database files of the current and previous
// fiscal years (server paths are not files of this machine). What cannot be determined (a
// broken NUVA.INI, a year that is not a number) is left out; the rest is still listed.
std::vector<std::filesystem::path> arquivosLidos(const Ambiente& ambiente);

// Throws ErroUsuario when `saida` is, by file identity (symbolic and hard links included),
// one of the files the process's run reads. An output that does not exist yet cannot be one
// of them.
void recusaSaidaSobreArquivoLido(const std::filesystem::path& saida);
void recusaSaidaSobreArquivoLido(const std::filesystem::path& saida,
                                 const std::vector<std::filesystem::path>& lidos);

}  // namespace edumetra::core
