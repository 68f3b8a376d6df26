#pragma once
// One state of the ledger for one or several computations: the snapshot transaction every
// query runs in, and the ledger's sums written in it on first use. Computations for several
// period ends (a panel's months, a comparison's quarters) share one: they read one state of
// the ledger, and one grouped pass serves them all: which of the intervals between the
// period ends an entry falls in is one more key of the sums, so that each period end takes
// whole sums.
//
// The pass may be split over several attachments (SomasParalelas). Their snapshots then begin
// behind a gate: a transaction that reserves the ledger for protected read, so that no
// writer commits to it while they begin, and every part reads the state the computation's
// own snapshot reads. The gate is held only while the snapshots begin; when it cannot be had
// within a short wait (a writer's transaction open on the ledger), or an attachment cannot be
// opened, the pass runs on the computation's attachment alone.

#include <memory>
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
    // Attachments the pass is split over, the computation's own included (1: not split);
    // core::ConexoesParalelas() unless told.
    void DefineConexoes(int conexoes) { conexoes_ = conexoes; }
    // How long the gate waits for writers' open transactions on the ledger before the pass
    // falls back to one attachment, in seconds (1 unless told).
    void DefineEsperaPortao(int segundos) { esperaPortao_ = segundos; }
    // After the first query: how many attachments the pass was written with (0: no sums).
    int ConexoesUsadas() const { return conexoesUsadas_; }

    // The snapshot transaction; begun on first use, the sums table made ready before it.
    db::Transaction& Transacao();
    // What a query cut at `dataFim` reads: the sums, when they serve that cut (one of the
    // period ends given), or the ledger itself.
    const std::string& Diario(const db::Date& dataFim);

    ~InstantaneoDiario();

private:
    struct Parte;
    bool serve(const db::Date& dataFim) const;
    std::vector<db::Date> cortesAnteriores() const;  // sorted, without ultimo_
    void iniciaComPartes();
    void preenche();

    db::Connection& conexao_;
    std::vector<db::Date> cortes_;
    db::Date ultimo_;
    bool usaSomas_ = true;
    somas::Colunas colunas_ = somas::todasColunas();
    int conexoes_;
    int esperaPortao_ = 1;
    int conexoesUsadas_ = 0;
    std::vector<std::unique_ptr<Parte>>
        partes_;                       // the other attachments, until the sums are written
    std::optional<bool> tabelaSomas_;  // whether the sums table is usable; checked once
    std::optional<db::Transaction> transacao_;
    std::optional<bool> somasEscritas_;  // whether the sums were written in the transaction
};

}  // namespace edumetra::statements
