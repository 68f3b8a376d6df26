#pragma once
// One drill-down from the command line or a window: the statement computed for the request
// (ledger date check, preparation, one snapshot) and the amount traced in that snapshot.

#include "insight/Detalhador.h"
#include "platform/db/Connection.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::insight {

// Throws core::ErroUsuario as executaQuadro and Detalhador::detalha do.
Detalhamento detalhaValor(db::Connection& conexao, const statements::PedidoQuadro& pedido, ValorPedido valor);

}  // namespace edumetra::insight
