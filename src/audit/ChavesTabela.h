#pragma once
// The primary-key and unique-key (IXU_...) fields of a table, from the system tables.

#include <string>
#include <vector>

#include "audit/TextosLog.h"
#include "platform/db/Connection.h"

namespace edumetra::audit {

// Fields of the table's primary key in the server's order (empty: no key or no such table).
std::vector<CampoChave> camposChavePrimaria(db::Connection& conexao, const std::string& tabela);
// Fields of the table's unique keys named IXU_%, by index name and field position.
std::vector<CampoChave> camposChaveUnica(db::Connection& conexao, const std::string& tabela);

}  // namespace edumetra::audit
