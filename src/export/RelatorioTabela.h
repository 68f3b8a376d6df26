#pragma once
// A computed statement printed as plain tables: the header of the statement (entity, title,
// period, unit), each row set under its column captions, amounts in the Brazilian format,
// marked lines in bold, "Página n de m" at the foot. Used for results that have no report
// layout of their own (the quarter comparison).

#include <string>

#include "platform/report/Document.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::exportacao {

report::Document documentoTabela(const statements::ResultadoQuadro& quadro, const std::string& entidade);

}  // namespace edumetra::exportacao
