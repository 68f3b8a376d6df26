#pragma once
// Everything one computation shares: the period, the Quadro 2 forecast setting, one snapshot
// transaction for every query (all statements of a print or batch read the same ledger state;
// computations of several periods may share one, InstantaneoDiario)
// and the rows of embedded statements, so that a statement embedded several times is computed
// once. A statement that embeds another passes it the same context.

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ClassificacaoDespesa.h"
#include "statements/InstantaneoDiario.h"
#include "statements/PeriodoEnsino.h"
#include "statements/SomasDiario.h"

namespace edumetra::statements {

// Thrown when the computation's owner asked it to stop (ContextoCalculo::DefineCancelamento).
struct CalculoInterrompido : std::runtime_error {
    CalculoInterrompido() : std::runtime_error("Cálculo cancelado.") {}
};

class ContextoCalculo {
public:
    // `tipoQuadro2`: "O" (budget) or "C" (collection schedule) forecasts in Quadro 2. The
    // computation has a snapshot of its own.
    ContextoCalculo(db::Connection& conexao, const PeriodoEnsino& periodo,
                    std::string tipoQuadro2 = "O");
    // A computation in a snapshot shared with others (of other periods), which outlives it.
    ContextoCalculo(InstantaneoDiario& instantaneo, const PeriodoEnsino& periodo,
                    std::string tipoQuadro2 = "O");
    ContextoCalculo(const ContextoCalculo&) = delete;
    ContextoCalculo& operator=(const ContextoCalculo&) = delete;

    const PeriodoEnsino& Periodo() const { return periodo_; }
    const std::string& TipoQuadro2() const { return tipoQuadro2_; }

    // The snapshot transaction every query of this computation runs in; begun on first use.
    // Throws CalculoInterrompido once the cancellation flag is set: every query asks for it.
    db::Transaction& Transacao();
    // A flag another thread may set to stop the computation at its next query.
    void DefineCancelamento(const std::atomic<bool>* cancelado) { cancelado_ = cancelado; }

    // What a ledger query cut at the period end reads (`FROM <Diario()> P ... WHERE P.DATAE <=
    // :DATAFIM`): the ledger's sums up to the period end, written in the snapshot on first
    // use, or the ledger itself when the database cannot hold them or `UsaSomas(false)` asked
    // for it. A query cut at another date must read CONDIA_TCE.
    const std::string& Diario();
    // Before the first query, on a computation with a snapshot of its own (a shared one is
    // set up by its owner).
    void UsaSomas(bool usa) { instantaneo_->UsaSomas(usa); }
    // The columns the sums are grouped on: every column unless the computation names the
    // ones its statements read (CatalogoQuadros' colunasEntradas).
    void DefineColunas(somas::Colunas colunas) { instantaneo_->DefineColunas(std::move(colunas)); }
    // Where the queries reading Diario() find an expense entry's classification: the sums'
    // resolved columns, or the ledger's chains over the budget line and the commitment.
    const ClassificacaoDespesa& Classificacao();

    // Copies into CDS the rows stored under `chave`; false when nothing is stored there.
    bool Reusa(const std::string& chave, rowset::RowSet& CDS) const;
    // Stores a copy of CDS's rows under `chave`.
    void Guarda(const std::string& chave, const rowset::RowSet& CDS);

private:
    std::unique_ptr<InstantaneoDiario> proprio_;
    InstantaneoDiario* instantaneo_;
    PeriodoEnsino periodo_;
    std::string tipoQuadro2_;
    const std::atomic<bool>* cancelado_ = nullptr;
    std::map<std::string, std::unique_ptr<rowset::RowSet>> guardados_;
};

}  // namespace edumetra::statements
