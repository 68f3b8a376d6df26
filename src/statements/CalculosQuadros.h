#pragma once
// One routine per entry of the statement list: runs the statement's computations (and any
// preparation its report makes) for the request and returns its row sets under the names
// the report gives them. The ledger date check is made by the caller.

#include "platform/db/Connection.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/PeriodoEnsino.h"
#include "statements/ResultadoQuadro.h"

#include <vector>

namespace edumetra::statements {

ResultadoQuadro calculaQuadro1(db::Connection& conexao, const PedidoQuadro& pedido);
ResultadoQuadro calculaQuadro2(db::Connection& conexao, const PedidoQuadro& pedido);
ResultadoQuadro calculaQuadro3(db::Connection& conexao, const PedidoQuadro& pedido);
ResultadoQuadro calculaQuadro4(db::Connection& conexao, const PedidoQuadro& pedido);
ResultadoQuadro calculaQuadro5(db::Connection& conexao, const PedidoQuadro& pedido);
ResultadoQuadro calculaQuadro51(db::Connection& conexao, const PedidoQuadro& pedido);
ResultadoQuadro calculaQuadro6(db::Connection& conexao, const PedidoQuadro& pedido);
// List entry "QUADRO 7": the estimated ten-day transfer (class TEnsinoQ8).
ResultadoQuadro calculaQuadro7(db::Connection& conexao, const PedidoQuadro& pedido);
// List entry "QUADRO 8": the summary statement (class TEnsinoQ9).
ResultadoQuadro calculaQuadro8(db::Connection& conexao, const PedidoQuadro& pedido);

// Text-export columns of the layouts several statements share: the two captioned amounts
// per line, the execution columns (caption, committed, liquidated, paid and their
// percentages) and the application columns (group, sub-group, appropriation and execution).
std::vector<ColunaTexto> colunasResultado();
std::vector<ColunaTexto> colunasExecucao();
std::vector<ColunaTexto> colunasAplicacao();

// Sets the four period settings of a statement class from the request.
void definePeriodo(PeriodoEnsino& periodo, const PedidoQuadro& pedido);

}  // namespace edumetra::statements
