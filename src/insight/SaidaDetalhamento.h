#pragma once
// Writes a drill-down as text (for a person), CSV (for spreadsheet programs, as the statements'
// CSV: byte-order mark, ';', decimal comma) or JSON
// ({"total": ..., "lancamentos": [...], "componentes": [...]}).

#include <ostream>
#include <string>
#include <vector>

#include "insight/Detalhamento.h"

namespace edumetra::insight {

// `titulo` heads the text form ("QUADRO 1 - cdsQ1, linha 5, coluna ACUMULADO").
void escreveDetalhamentoTexto(std::ostream& out, const Detalhamento& d, const std::string& titulo);
// The entries, or the components of a composed line, one per row, and a last row "TOTAL".
void escreveDetalhamentoCsv(std::ostream& out, const Detalhamento& d);
void escreveDetalhamentoJson(std::ostream& out, const Detalhamento& d);

// The entries alone: a tab-separated table with a heading row, or a JSON array of objects
// with the keys of the drill-down's "lancamentos".
void escreveLancamentosTexto(std::ostream& out, const std::vector<Lancamento>& lancamentos);
void escreveLancamentosJson(std::ostream& out, const std::vector<Lancamento>& lancamentos);

}  // namespace edumetra::insight
