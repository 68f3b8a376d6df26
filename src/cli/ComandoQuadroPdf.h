#pragma once
// "quadro N --formato pdf": the statement's report, drawn without a display into a PDF file.

#include <string>

#include "cli/RelatoriosSemTela.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::cli {

// Runs the statement's report module on the installation already opened for the command
// (configuration folder set) and writes the report to `arquivo`, with the signatures stored
// in the database; no question is asked, and an entity without signatures prints without
// them (a line on standard error says so).
void geraPdfQuadro(const statements::PedidoQuadro& pedido, const std::string& arquivo);

}  // namespace edumetra::cli
