#pragma once
// One state of the ledger for one or several computations: the snapshot transaction every
// query runs in, and the ledger's sums written in it on first use. Computations for several
// period ends (a panel's months, a comparison's quarters) share one: they read one state of
// the ledger, and one grouped pass serves them all, the entries' month being one more key
// of the sums, so that each period end takes whole months of them.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "statements/SomasDiario.h"

namespace edumetra::statements {

class InstantaneoDiario {
public:
    // `cortes`: the period ends its computations cut the ledger at (at least one).
    InstantaneoDiario(db::Connection& conexao, std::vector<db::Date> cortes);
    InstantaneoDiario(const InstantaneoDiario&) = delete;
    InstantaneoDiario& operator=(const InstantaneoDiario&) = delete;

    // Before the first query: whether to use the sums at all, and the columns they are
    // grouped on (every one unless told).
    void UsaSomas(bool usa) { usaSomas_ = usa; }
    void DefineColunas(somas::Colunas colunas) { colunas_ = std::move(colunas); }

    // The snapshot transaction; begun on first use, the sums table made ready before it.
    db::Transaction& Transacao();
    // What a query cut at `dataFim` reads: the sums, when they serve that cut (one of the
    // period ends given, the latest or a month's last day), or the ledger itself.
    const std::string& Diario(const db::Date& dataFim);

private:
    bool serve(const db::Date& dataFim) const;

    db::Connection& conexao_;
    std::vector<db::Date> cortes_;
    db::Date ultimo_;
    bool usaSomas_ = true;
    somas::Colunas colunas_ = somas::todasColunas();
    std::optional<bool> tabelaSomas_;  // whether the sums table is usable; checked once
    std::optional<db::Transaction> transacao_;
    std::optional<bool> somasEscritas_;  // whether the sums were written in the transaction
};

}  // namespace edumetra::statements
