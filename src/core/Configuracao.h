#pragma once
// The installation's configuration file NUVA.INI: fiscal year and the places of
// the fiscal years' databases and data folders. The file is read anew on every
// call; nothing of it is kept.

#include <string>
#include <string_view>

#include "core/Ambiente.h"
#include "core/IniFile.h"

namespace edumetra::core {

inline constexpr std::string_view kArquivoConfiguracao = "NUVA.INI";

// NUVA.INI of the configuration folder (DiretorioIni); a missing file reads empty.
IniFile LerConfiguracao(const Ambiente& ambiente = AmbienteDoProcesso());

// The place for a path code, compared in upper case:
//   "B"  database folder of the year:  [Servidor ":"] Caminho_Base_Dados "ARQ" Y sep
//   "BA" as "B" for the year before
//   "D"  data folder of the year: server mode Diretorio_Servidor "ARQ" Y "\",
//        local mode Caminho_Base_Dados "ARQ" Y sep
// Y is "Ano" (no default here). sep is '/' when SO_Servidor is exactly "LINUX",
// '\' otherwise; in local mode a Caminho_Base_Dados written with '/' and without
// '\' (a POSIX folder) also takes '/'. An unknown code answers an empty text.
// Throws ErroConfiguracao for "BA" when "Ano" is not a whole number.
std::string Caminho(std::string_view codigo, const IniFile& nuva);
std::string Caminho(std::string_view codigo, const Ambiente& ambiente = AmbienteDoProcesso());

// Fiscal years as the main connections read them: the current one is "Ano"
// (default "2005"); the previous one is "Ano" (default "2009") minus 1.
// AnoAnterior throws ErroConfiguracao when "Ano" is not a whole number.
std::string AnoAtual(const IniFile& nuva);
std::string AnoAnterior(const IniFile& nuva);

// The year's database file name: "NUVA" + ano + ".FDB".
std::string NomeBanco(std::string_view ano);

// Database parameter of the main connections: Caminho("B") + NomeBanco(AnoAtual)
// and Caminho("BA") + NomeBanco(AnoAnterior).
std::string CaminhoBancoAtual(const Ambiente& ambiente = AmbienteDoProcesso());
std::string CaminhoBancoAnterior(const Ambiente& ambiente = AmbienteDoProcesso());

}  // namespace edumetra::core
