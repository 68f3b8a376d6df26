#pragma once
// The checks of the ledger and its registers: each a set of ledger filters whose entries are
// the finding, read in the computation's snapshot.

#include <vector>

#include "insight/ColunasDiario.h"
#include "insight/Conferencia.h"
#include "statements/PeriodoEnsino.h"

namespace edumetra::insight {

// The findings of the ledger for the period (entries up to its end, as the statements read
// them), each with its entries; a check that finds nothing gives no finding.
std::vector<Achado> confereDiario(db::Transaction& transacao,
                                  const statements::PeriodoEnsino& periodo,
                                  const ColunasDiario& colunas);

}  // namespace edumetra::insight
