#pragma once
// Writes the pre-submission checks as text (for a person), JSON ({"achados": [...], ...}),
// CSV (one row per finding, as the statements' CSV: byte-order mark, ';', decimal comma), or
// as a result of the statement engine's type (row sets "achados" and "lancamentos") for the
// workbook and the other writers of computed statements.

#include <ostream>

#include "insight/Conferencia.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::insight {

void escreveConferenciaTexto(std::ostream& out, const Conferencia& c);
void escreveConferenciaJson(std::ostream& out, const Conferencia& c);
void escreveConferenciaCsv(std::ostream& out, const Conferencia& c);
statements::ResultadoQuadro conferenciaComoQuadro(const Conferencia& c);

// "2 achados: 1 impede o cálculo, 1 altera valores, 0 aviso" or "Nenhum achado.".
std::string resumoConferencia(const Conferencia& c);

}  // namespace edumetra::insight
