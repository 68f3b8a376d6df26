#pragma once
// Where an amount of a computed statement comes from: the ledger entries behind it (for a
// line read from the ledger) or the lines it is made of (for a total or a line taken from
// another statement), and their total.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace edumetra::insight {

// One ledger entry, with its amount signed the way the statement counts it.
struct Lancamento {
    db::Date data;
    std::optional<std::int64_t> numero;  // the entry's key, when the ledger has one
    std::string conta;                   // accounting account (BALCO)
    std::string codigo;                  // revenue code (CODRE), empty when none
    std::string historico;               // the description column, when the installation has one
    double debito = 0;
    double credito = 0;
    double valor = 0;  // signed amount as counted in the line
};

// A line an amount is made of: which statement, row set, row (1-based, as in the JSON
// output) and column, its caption and its figure (in the statement's unit), with the sign
// it enters the amount with.
struct Componente {
    std::string quadro;    // list entry number, e.g. "1"
    std::string conjunto;  // e.g. "cdsQ1"
    std::size_t linha = 0;
    std::string coluna;
    std::string titulo;
    double valor = 0;
    int fator = 1;             // +1 added, -1 subtracted
    std::string tituloColuna;  // the column's caption, e.g. "Até o Trimestre"; empty when none
};

struct Detalhamento {
    // For ledger lines the sum of the entries' signed amounts in R$, before the division by
    // the unit and the rounding; for composed lines the signed sum of the components' figures.
    double total = 0;
    std::vector<Lancamento> lancamentos;
    std::vector<Componente> componentes;
};

}  // namespace edumetra::insight
