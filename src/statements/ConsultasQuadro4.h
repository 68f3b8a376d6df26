#pragma once
// The three grouped ledger queries of a Quadro 4 line (opening, entries, exits) and their
// result rows: one per entity, application, bank account (and source, in section 2).

#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/rowset/Cell.h"
#include "statements/ContextoCalculo.h"

namespace edumetra::statements {

enum class MontanteQ4 { SaldoAnterior, Entradas, Saidas };

// One result row. Text columns hold "" where the database has no value; the source
// columns stay "" in section 1.
struct MovimentoQ4 {
    rowset::Cell ug;  // integer, or null for an entry without entity
    std::string nome, adm, fongrupo, fongrupodesc;
    std::string vingrupo, vincodigo, vincodigonome;
    std::string banco, agencia, conta, recur;
    double valor = 0;  // as queried, before the unit divisor
};

// Application group and code of an entry: the ledger's, else its bank account's, else "000".
inline constexpr const char* kVingrupoQ4 = "COALESCE(P.VINGRUPO, C.VINGRUPO,'000')";
inline constexpr const char* kVincodigoQ4 = "COALESCE(P.VINCODIGO, C.VINCODIGO,'000')";

// The joins of a query (P ledger): bank account (C), application (V), entity (E) and, with
// comFontes, source group (F).
std::string juncoesQuadro4(bool comFontes);

// The SELECT of a section (1 or 2) and amount over a WHERE clause, reading `diario` (the
// ledger or its sums up to the period end).
std::string sqlQuadro4(const std::string& diario, int quadro, MontanteQ4 montante,
                       const std::string& filtro);

// Runs the query in the context's snapshot with :DATAFIM bound to the period end and reads
// every row.
std::vector<MovimentoQ4> consultaQuadro4(ContextoCalculo& contexto, int quadro, MontanteQ4 montante,
                                         const std::string& filtro);

}  // namespace edumetra::statements
