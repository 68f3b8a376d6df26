#pragma once
// One routine per entry of the statement list: runs the statement's computations in the
// context and returns its row sets under the names the report gives them. The catalogue
// (CatalogoQuadros.h) lists them; the ledger date check and the preparation of an entry are
// made by the caller before the context's snapshot begins.

#include <vector>

#include "statements/ContextoCalculo.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro1(ContextoCalculo& contexto);
ResultadoQuadro calculaQuadro2(ContextoCalculo& contexto);
ResultadoQuadro calculaQuadro3(ContextoCalculo& contexto);
ResultadoQuadro calculaQuadro4(ContextoCalculo& contexto);
ResultadoQuadro calculaQuadro5(ContextoCalculo& contexto);
ResultadoQuadro calculaQuadro51(ContextoCalculo& contexto);
ResultadoQuadro calculaQuadro6(ContextoCalculo& contexto);
// List entry "QUADRO 7": the estimated ten-day transfer (class TEnsinoQ8).
ResultadoQuadro calculaQuadro7(ContextoCalculo& contexto);
// List entry "QUADRO 8": the summary statement (class TEnsinoQ9).
ResultadoQuadro calculaQuadro8(ContextoCalculo& contexto);

// Text-export columns of the layouts several statements share: the two captioned amounts
// per line, the execution columns (caption, committed, liquidated, paid and their
// percentages) and the application columns (group, sub-group, appropriation and execution).
std::vector<ColunaTexto> colunasResultado();
std::vector<ColunaTexto> colunasExecucao();
std::vector<ColunaTexto> colunasAplicacao();

}  // namespace edumetra::statements
