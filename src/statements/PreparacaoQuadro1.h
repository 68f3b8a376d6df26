#pragma once
#include "platform/db/Connection.h"

namespace edumetra::statements {

// Rebuilds the digits-only code of every revenue (RECTAB.CODRENUMERO) from its separated code,
// (its digits, dots left out) so that ledger codes join their names. Runs before every
// Quadro 1 and writes to the database.
void PreparaCodigosReceita(db::Connection& conexao);

}  // namespace edumetra::statements
