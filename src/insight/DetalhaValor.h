#pragma once
// One drill-down from the command line or a window: the statement computed for the request
// (ledger date check, preparation when `pedido.prepara`, one snapshot) and the amount traced in
// that snapshot.

#include <atomic>

#include "insight/Detalhador.h"
#include "platform/db/Connection.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::insight {

// Throws core::ErroUsuario as executaQuadro and Detalhador::detalha do; when `cancelado` turns
// true, statements::CalculoInterrompido at the next query (or the running query's cancel error).
Detalhamento detalhaValor(db::Connection& conexao, const statements::PedidoQuadro& pedido, ValorPedido valor,
                          const std::atomic<bool>* cancelado = nullptr);

}  // namespace edumetra::insight
