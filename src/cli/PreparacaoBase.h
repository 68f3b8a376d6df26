#pragma once
// The database preparation of a command that computes statements: run once, after the
// command's inputs were accepted and before anything is computed.

#include "platform/db/Connection.h"
#include "statements/PreparacaoCalculo.h"

namespace edumetra::cli {

// statements::PreparaCalculo, telling on standard error how many ledger entries received
// their bank account and, when the preparation was skipped, why (one line).
statements::Preparacao preparaBase(db::Connection& conexao);

}  // namespace edumetra::cli
