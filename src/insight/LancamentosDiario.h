#pragma once
// The ledger entries of a line's filter, read in the computation's transaction.

#include <vector>

#include "insight/Detalhamento.h"
#include "insight/OrigemValor.h"
#include "platform/db/Connection.h"

namespace edumetra::insight {

// The entries of CONDIA_TCE that the filter lets through up to `dataFim`, in date and entry
// order, each with its amount signed by the filter's rule. Read-only; every value is bound.
std::vector<Lancamento> lancamentosDoFiltro(db::Transaction& transacao, const FiltroDiario& filtro,
                                            const db::Date& dataFim);

}  // namespace edumetra::insight
