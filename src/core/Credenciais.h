#pragma once
// The database credentials of the installation (the same for every connection
// of the program). Never written in code, never shown or logged.
//
// Where they come from, first found wins:
//  1. Firebird's own environment variables ISC_USER / ISC_PASSWORD;
//  2. the file "edumetra.credenciais" in the installation's configuration folder
//     (the program's folder or the override folder), lines "usuario=..." and
//     "senha=...", blank lines and lines starting with '#' ignored; on POSIX
//     systems the file must not be readable by group or others;
//  3. none (embedded access needs none).

#include <string>
#include <string_view>

#include "core/Ambiente.h"
#include "platform/db/Connection.h"

namespace edumetra::core {

inline constexpr std::string_view kArquivoCredenciais = "edumetra.credenciais";

struct Credenciais {
    std::string usuario;
    std::string senha;
};

// Throws ErroConfiguracao when the file is readable by others, cannot be read
// or has a malformed line (the message never shows the password).
Credenciais LerCredenciais(const Ambiente& ambiente = AmbienteDoProcesso());

// Parameters for a connection to that database: the credentials above, the
// WIN1252 character set and the connection timeout of NUVA.INI ([NUVA] TempoConexao).
db::ConnectParams ParametrosConexao(const std::string& caminhoBanco,
                                    const Ambiente& ambiente = AmbienteDoProcesso());

}  // namespace edumetra::core
