#pragma once
// Opens the current fiscal year's database the way the program does: configuration file,
// database location, existence test, credentials.

#include <optional>
#include <string>

#include "platform/db/Connection.h"

namespace edumetra::cli {

// Points the configuration at folder pastaIni (empty: the program's folder) and opens the
// current fiscal year's database. Throws core::ErroUsuario with the program's messages when
// the configuration file or the database is missing.
db::Connection abreBancoAtual(const std::string& pastaIni);

// The previous fiscal year's database of the installation opened by abreBancoAtual, or
// nothing when it does not exist.
std::optional<db::Connection> abreBancoAnterior();

// Name of the entity (CADCLI.CLNT1), empty when there is none.
std::string nomeDaEntidade(db::Connection& conexao);

}  // namespace edumetra::cli
