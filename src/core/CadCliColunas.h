#pragma once
// The columns of CADCLI the registry relies on: the ones it adds to older
// databases, and the check of a column name a caller asks for.

#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"

namespace edumetra::core::cadcli {

// Adds every guaranteed column the database lacks ("ALTER TABLE CADCLI ADD EST VARCHAR(2)"),
// each in its own committed transaction. The first failure stops the additions; failures
// are swallowed.
void garanteColunas(db::Connection& conexao);

// The column of CADCLI that campo names (compared trimmed and in upper case), spelled as
// the database keeps it; nothing when CADCLI has no such column.
std::optional<std::string> colunaDoCadcli(db::Connection& conexao, std::string_view campo);

// nome as a quoted SQL identifier ("NOME", inner quotes doubled).
std::string identificador(std::string_view nome);

}  // namespace edumetra::core::cadcli
