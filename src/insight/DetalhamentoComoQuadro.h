#pragma once
// A drill-down as a table of the statement engine's result type, so that the exports of
// computed statements (spreadsheet, CSV) write it as they write a statement.

#include <string>

#include "insight/Detalhamento.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::insight {

// Row set "lancamentos" (entries) and/or "componentes" (lines), each with a last row
// "TOTAL"; `titulo` names the amount ("QUADRO 1 - cdsQ1, linha 4, coluna ACUMULADO").
statements::ResultadoQuadro detalhamentoComoQuadro(const Detalhamento& d, const std::string& titulo,
                                                   const db::Date& de, const db::Date& ate);

}  // namespace edumetra::insight
