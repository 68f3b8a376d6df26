#pragma once
// The WHERE clauses of Quadro 1's lines. Every clause binds the period end as :DATAFIM.

#include <string>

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

}  // namespace edumetra::statements
