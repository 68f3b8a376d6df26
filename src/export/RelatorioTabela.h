#pragma once
// A computed statement printed as plain tables on A4 landscape: the header of the statement
// (entity, period, title, unit), each row set under its column captions (the statement's, atop
// every page), each column as wide as its widest value, amounts in the Brazilian format, marked
// lines in bold, "Página n de m" at the foot. Used for results that have no report layout of
// their own (the quarter comparison, the pre-submission checks). Line and section numbers are not printed.

#include <string>

#include "platform/report/Document.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

// `rodape` follows the statement's name at the foot of every page.
report::Document documentoTabela(const statements::ResultadoQuadro& quadro,
                                 const std::string& entidade,
                                 const std::string& rodape = "Comparação com o período anterior");

}  // namespace edumetra::exports
