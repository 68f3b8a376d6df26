#pragma once
// The in-memory conditions of Quadro 6: which rows of the embedded statements (Quadros 1, 2
// and 3) each line of its three parts adds up.

#include <string>
#include <vector>

namespace edumetra::statements {

// Part A and the retention line of part C, over the Quadro 1 rows (its total lines).
inline constexpr const char* kQ6Proprios = " SEQ = 0002 ";
inline constexpr const char* kQ6TransferenciasUniao = "SEQ = 0031";
inline constexpr const char* kQ6TransferenciasEstado = "SEQ = 0040";
inline constexpr const char* kQ6RetencoesFundeb = "SEQ = 0061";

// The lines of part A, in the order they are appended: each sums the Quadro 1 rows passing its
// condition; `base` marks the lines of the 25 % base.
struct LinhaReceitaQ6 {
    int ordem;
    const char* subgrupo;
    const char* titulo;
    const char* condicao;
    bool base;
};
const std::vector<LinhaReceitaQ6>& linhasReceitaQ6();

// Part C, financial income of the own-resource earmarks, over the Quadro 2 detail rows.
inline constexpr const char* kQ6GanhosInfantil =
    " (SEQ = 0002) AND ((FONGRUPO = '01') or (FONGRUPO = '03') or (FONGRUPO = '04')) AND "
    "((VINGRUPO = '211') OR (VINGRUPO = '241')) AND (CODRE LIKE '1321%')";
inline constexpr const char* kQ6GanhosFundamental =
    " (SEQ = 0002) AND ((FONGRUPO = '01')  or (FONGRUPO = '03') or (FONGRUPO = '04')) AND "
    "(VINGRUPO = '221') AND (CODRE LIKE '1321%')";

// Part C, expenditure over the Quadro 3 detail rows: appropriation (DOTACAO) and execution
// (EMPENHADO, LIQUIDADO, PAGO) of early-childhood and of elementary education.
std::string dotacaoInfantilQ6();
std::string execucaoInfantilQ6();
std::string dotacaoFundamentalQ6();
std::string execucaoFundamentalQ6();

// Part C's net lines (30 to 32), in the order they are appended: the minuend line and the
// deduction line, by ORDEM, over the part's own rows.
struct LinhaLiquidaQ6 {
    int ordem;
    std::string titulo;
    std::string minuendo;
    std::string deducao;
};
const std::vector<LinhaLiquidaQ6>& linhasLiquidasQ6();

}  // namespace edumetra::statements
