#pragma once
// The lines of Quadro 1 and their WHERE clauses. Every clause binds the period end as
// :DATAFIM.

#include <string>
#include <vector>

namespace edumetra::statements {

enum class CodigosQ1 { Impostos, DividaAtiva, JurosMultas, Federais, Estaduais };

struct FiltrosLinha {
    std::string Filtro1, Filtro2, Filtro3, Filtro4;
};

// Revenue lines: initial forecast, updated forecast, collection and deductions.
// semContas29113 adds the exclusion of accounts "29113%" to the updated forecast (line 41).
FiltrosLinha filtrosReceita(CodigosQ1 codigos, bool semContas29113 = false);
// FUNDEB deduction lines: forecasts of 521120101 / 521210301 and the retention 621310100.
FiltrosLinha filtrosFundeb(CodigosQ1 codigos);

// The line "TOTAL DE RECEITAS" (SEQ), the base of the education minimums.
inline constexpr int kLinhaTotalReceitasQ1 = 50;

// One step of the statement: a caption line; a revenue line (section 1) or a FUNDEB deduction
// line (section 2), one row per revenue code read from the ledger; or the total, into an
// earlier caption line, of the lines its formula names ("a+b+", by SEQ).
struct LinhaQuadro1 {
    enum class Tipo { Legenda, Receita, Fundeb, Total };
    Tipo tipo;
    int quadro;
    int seq;
    std::string titulo;   // caption lines
    CodigosQ1 codigos;    // revenue and deduction lines
    bool semContas29113;  // revenue lines: see filtrosReceita
    std::string formula;  // total lines
};

// The steps in the order the statement takes them.
const std::vector<LinhaQuadro1>& linhasQuadro1();

// The filters of a revenue or deduction line.
FiltrosLinha filtrosDaLinha(const LinhaQuadro1& linha);

}  // namespace edumetra::statements
