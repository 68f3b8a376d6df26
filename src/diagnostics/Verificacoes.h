#pragma once
// The checks the installation check runs, one group per file.

#include <optional>
#include <string>

#include "diagnostics/Diagnostico.h"
#include "platform/db/Connection.h"

namespace edumetra::diagnostics {

// NUVA.INI found and readable (which copy), the fiscal year, the credentials, the server's
// port. The fiscal year when it is usable.
std::optional<std::string> verificaConfiguracao(const Entrada& entrada, Diagnostico& d);

// The year's database opens; the open connection when it does.
std::optional<db::Connection> verificaAbertura(const Entrada& entrada, const std::string& ano,
                                               Diagnostico& d);

// Firebird versions, tables and columns, read/write rights, the sums table, signatures.
void verificaBase(db::Connection& conexao, Diagnostico& d);

// ChaveCifra, the SENHA rows under it, the host's user code.
void verificaPublicacao(const Entrada& entrada, db::Connection* conexao, Diagnostico& d);

// Fonts the layouts print with and a print queue.
void verificaMaquina(const Entrada& entrada, Diagnostico& d);

}  // namespace edumetra::diagnostics
