#pragma once
// The main connection after a lost connection: its parameters as the user may see them
// (never the password), and a fresh attachment in its place.

#include <string>

#include "platform/db/Connection.h"

namespace edumetra::errors {

inline constexpr const char* kSenhaOculta = "*****";

// One "name=value" line per parameter, lines separated by carriage returns; the password's
// value is always kSenhaOculta (its length is not shown either).
std::string ParametrosVisiveis(const db::ConnectParams& parametros);

// Attaches again with the same parameters and puts the new attachment in the connection's
// place (the old one is detached, errors there ignored). When the new attachment fails the
// error is thrown and the connection stays as it was, so a later failure tries again.
void ReabreConexao(db::Connection& conexao);

}  // namespace edumetra::errors
