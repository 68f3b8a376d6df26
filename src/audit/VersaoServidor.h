#pragma once
// The version text of the database server as its services interface reports it
// ("LI-V3.0.11.33637 Firebird 3.0"), for the log's session context.

#include <string>

#include "platform/db/Connection.h"

namespace edumetra::audit {

// Asks the services manager the connection goes through: the server named in a
// "host:path" or "host/port:path" database, or the embedded engine for a plain file path,
// with the connection's user name and password. Errors propagate as db::Error.
std::string VersaoServidorFB(const db::ConnectParams& conexao);

}  // namespace edumetra::audit
