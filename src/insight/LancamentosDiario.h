#pragma once
// The ledger entries of a line's filter, read in the computation's transaction.

#include <vector>

#include "insight/ColunasDiario.h"
#include "insight/Detalhamento.h"
#include "insight/OrigemValor.h"
#include "platform/db/Connection.h"
#include "statements/PeriodoEnsino.h"

namespace edumetra::insight {

// The entries of CONDIA_TCE that the filters of one amount let through, in date order (then by
// the key, or by account, code and amounts when the ledger has no key), each with its amount
// signed by its own filter's rule; key and description from `colunas` when the ledger has them.
// :DATAFIM is bound to the period end, :DATALIMITE to 31 January of its fiscal year (where the
// condition has them). One read-only query (UNION ALL: an entry two filters let through counts
// in each), or one per filter only when two filters bind one name to different values; every
// value is bound.
std::vector<Lancamento> lancamentosDosFiltros(db::Transaction& transacao,
                                              const std::vector<FiltroDiario>& filtros,
                                              const statements::PeriodoEnsino& periodo,
                                              const ColunasDiario& colunas = {});

}  // namespace edumetra::insight
