#pragma once
// The in-memory filter conditions of Quadro 5: which rows of the embedded statements
// (Quadros 1, 2 and 3) each line of the five parts adds up.

#include <string>
#include <vector>

namespace edumetra::statements {

// Part A, over the Quadro 2 detail rows and the complementation rows.
inline constexpr const char* kQ5TransferenciasFundeb =
    "QUADRO = 2 AND SEQ = 0003 AND (CODRE LIKE '17515001' OR CODRE LIKE '1715')";
inline constexpr const char* kQ5AplicacoesFundeb =
    "QUADRO = 2 AND SEQ = 0004 AND NOT (VINGRUPO = '263' AND VINCODIGO='001') AND NOT "
    "(VINGRUPO = '263' AND VINCODIGO='002') AND NOT (VINGRUPO = '263' AND VINCODIGO='003')";
inline constexpr const char* kQ5ComplementacaoVAAF = "QUADRO = 3 AND SEQ = 0022";
inline constexpr const char* kQ5ComplementacaoVAAT = "QUADRO = 3 AND SEQ = 0023";
inline constexpr const char* kQ5ComplementacaoVAAR = "QUADRO = 3 AND SEQ = 0024";

// Part B: Quadro 1's line of FUNDEB deductions, and the FUNDEB transfers received (the VAAR
// complementation only with earmark 263/003).
inline constexpr const char* kQ5Retencoes = "SEQ = 0061";
inline constexpr const char* kQ5TransferenciasRecebidas =
    "QUADRO = 2 AND SEQ = 0003 AND NOT (CODRE = '17155201*' AND NOT (VINGRUPO = '263' AND "
    "VINCODIGO = '003'))";

// Parts D and E, over the Quadro 3 detail rows.
std::string filtroVAATCapital();
std::string filtroVAATInfantil();

// Part C: the two conditions of an expenditure line (an empty appropriation condition leaves
// DOTACAO empty).
struct CondicoesLinhaQ5 {
    std::string dotacao;
    std::string execucao;
};

// The lines 1 to 4 and 10 to 32 of part C.
CondicoesLinhaQ5 condicoesDespesaQ5(int ordem);

// A net line of part C (40 to 43): the minuend line and the deduction lines, by ORDEM, over
// the part's own rows.
struct LinhaLiquidaQ5 {
    int ordem;
    std::string minuendo;
    std::string deducoes;
};
const std::vector<LinhaLiquidaQ5>& linhasLiquidasQ5();

}  // namespace edumetra::statements
