#pragma once
// The drill-down of the report preview: an amount double-clicked in a statement's preview is
// traced (in the wait window, with "Cancelar") and its ledger entries, or the lines it is made
// of, open in the drill-down window.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::ui {

// What the desktop's report modules do with an amount double-clicked in the preview: the
// amounts the drill-down traces answer, the others do not.
reports::DetalhamentoValores detalhamentoNaVisualizacao();

// The drill-down window's title for an amount of the module's last result, as the user reads
// the page: the entry, the line's own caption (or "total"), the column's caption; no internal
// names of row sets or fields.
std::string tituloDoValor(const reports::ModuloRelatorio& modulo,
                          const reports::ValorImpresso& valor);

}  // namespace edumetra::ui
