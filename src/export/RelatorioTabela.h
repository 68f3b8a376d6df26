#pragma once
// A computed statement printed as plain tables on A4 landscape: the header of the statement
// (entity, period, title, unit), each row set under its column captions (the statement's, atop
// every page), each column as wide as its widest value, amounts in the Brazilian format, marked
// lines in bold, "Página n de m" at the foot. Used for results that have no report layout of
// their own (the quarter comparison). Line and section numbers are not printed.

#include <string>

#include "platform/report/Document.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::exportacao {

report::Document documentoTabela(const statements::ResultadoQuadro& quadro, const std::string& entidade);

}  // namespace edumetra::exportacao
