#pragma once
// The ledger's grouped pass split over several attachments: each part groups one range of
// the entries (by PK_CONDIA_TCE) in a transaction of its own, at the same time, and the
// computation's transaction gathers their sums into its temporary table. The parts'
// transactions must have begun on the same committed state of the ledger as the
// computation's (InstantaneoDiario starts them behind a gate that holds writers back).
//
// A global temporary table's rows belong to the transaction that wrote them, so every part
// hands its sums over as rows; the rows of one group are added into one (SomasReunidas) and
// the computation's transaction inserts them.

#include <vector>

#include "platform/db/Connection.h"
#include "statements/SomasDiario.h"

namespace edumetra::statements::somas {

// Writes in `principal` the sums of the entries dated up to dataFim (whole at each of the
// earlier `cortes` too, sorted, as somas::preenche writes them), the first range grouped
// by `principal` itself and one more range by each of `partes`. False when anything fails:
// nothing of it is left in the table, and the caller may run the single pass instead; but a
// statement stopped by Connection::cancelOperation throws its Error, to stop there.
bool preencheEmPartes(db::Transaction& principal, const std::vector<db::Transaction*>& partes,
                      const db::Date& dataFim, const Colunas& colunas,
                      const std::vector<db::Date>& cortes);

}  // namespace edumetra::statements::somas
