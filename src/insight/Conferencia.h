#pragma once
// The checks run before the statements go to the audit court: faults of the ledger and its
// registers that stop a statement or change its figures without a word, and the identities
// between statements that must hold. Each finding names the statements it touches and lists
// the ledger entries behind it, as the drill-down does.

#include <cstddef>
#include <string>
#include <vector>

#include "insight/Detalhamento.h"
#include "platform/db/Connection.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::insight {

enum class Gravidade {
    ImpedeCalculo,  // a statement stops with an error
    AlteraValores,  // a statement prints a figure other than the ledger's
    Aviso,          // the figures hold; the page or a later check may suffer
};

// "impede o cálculo", "altera valores", "aviso".
const char* textoGravidade(Gravidade g);

// A figure of an identity: which statement and line, and its amount (in the period's unit).
struct Figura {
    std::string quadro;     // list entry, e.g. "5"
    std::string descricao;  // the line or sum, in words
    double valor = 0;
};

struct Achado {
    std::string codigo;  // stable name of the check, e.g. "RECEITA_SEM_NOME"
    Gravidade gravidade = Gravidade::Aviso;
    std::string explicacao;            // what the fault does to which statement and line
    std::vector<std::string> quadros;  // list entries it touches
    std::vector<Lancamento> lancamentos;
    std::size_t quantidade = 0;  // number of entries (0 for an identity)
    // The entries' amounts added, each signed as the statement counts it (R$); for an
    // identity, the difference of its two figures.
    double valor = 0;
    std::vector<Figura> figuras;  // an identity's two sides; empty otherwise
};

struct Conferencia {
    db::Date de, ate;
    int unidade = 1;
    std::vector<Achado> achados;

    std::size_t conta(Gravidade g) const;
};

// Runs every check for the request's period (its entry is ignored) in one snapshot: first the
// ledger's posting date, then the ledger and registers, then the statements' identities in one
// computation context (skipped when the ledger is not posted far enough, since then no
// statement is computed). Reads only; the database is taken as stored, so the caller runs the
// preparation (statements::PreparaCalculo) first, as before any computation. `colunaHistorico`:
// the ledger's description column, shown when the ledger has it.
Conferencia confere(db::Connection& conexao, const statements::PedidoQuadro& pedido,
                    const std::string& colunaHistorico);

}  // namespace edumetra::insight
