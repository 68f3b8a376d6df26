#pragma once
// Writes the pre-submission checks as text (for a person), JSON ({"achados": [...], ...}),
// CSV (one row per finding, as the statements' CSV: byte-order mark, ';', decimal comma), or
// as a result of the statement engine's type (row set "achados", one row saying so when there
// is none, and "lancamentos" when some finding has entries, numbered by their finding) for the
// workbook and the other writers of computed statements.

#include <ostream>

#include "insight/Conferencia.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::insight {

void escreveConferenciaTexto(std::ostream& out, const Conferencia& c);
void escreveConferenciaJson(std::ostream& out, const Conferencia& c);
void escreveConferenciaCsv(std::ostream& out, const Conferencia& c);
statements::ResultadoQuadro conferenciaComoQuadro(const Conferencia& c);

// "2 achados: 1 impede o cálculo, 1 altera valores, 0 aviso." ("0 achados: ..." when none).
std::string resumoConferencia(const Conferencia& c);

}  // namespace edumetra::insight
