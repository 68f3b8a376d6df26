#pragma once
// The ledger query of Quadro 5.1's part A and the in-memory conditions of its part B lines.

#include <string>
#include <vector>

namespace edumetra::statements {

// Remaining FUNDEF balance of earlier years: binds :DATALIMITE (31 January of the fiscal year).
std::string consultaSaldoFundef();
// The WHERE clause of that query, over the ledger (P).
std::string condicaoSaldoFundef();

// Financial income of the FUNDEF earmark group, over the Quadro 2 rows.
inline constexpr const char* kRendimentoFundefQ2 =
    "QUADRO = 1 AND SEQ = 0002 AND VINGRUPO = '253*'";

// One line of part B: captions, and the conditions over the Quadro 3 rows. An empty
// appropriation condition leaves DOTACAO and DOTACAO_PER empty.
struct LinhaQ51B {
    int ordem;
    std::string grupo;
    std::string subgrupo;
    std::string titulo;
    std::string dotacao;
    std::string execucao;
};

// The application and deduction lines (1 to 21), in the order they are appended.
const std::vector<LinhaQ51B>& linhasAplicacaoQ51();

// A net line (30 to 32): the minuend line and the deduction rows, by ORDEM.
struct LinhaLiquidaQ51 {
    int ordem;
    std::string titulo;
    std::string minuendo;
    std::string deducoes;
};
const std::vector<LinhaLiquidaQ51>& linhasLiquidasQ51();

inline constexpr const char* kGrupoAplicacaoQ51 = "APLICAÇÃO NO EXERCÍCIO";
inline constexpr const char* kGrupoDeducoesQ51 = "DEDUÇÕES";
inline constexpr const char* kGrupoLiquidasQ51 = "DESPESAS LÍQUIDAS";

}  // namespace edumetra::statements
