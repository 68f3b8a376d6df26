#pragma once
// "quadro N --formato pdf": the statement's report, drawn without a display into a PDF file.

#include <string>

#include "statements/ExecucaoQuadro.h"

namespace edumetra::cli {

// Runs the statement's report module on the installation already opened for the command
// (configuration folder set) and writes the report to `arquivo`, with the signatures stored
// in the database; questions are answered "No" by the command line's interaction, so an
// entity without signatures prints without them.
void geraPdfQuadro(const statements::PedidoQuadro& pedido, const std::string& arquivo);

}  // namespace edumetra::cli
