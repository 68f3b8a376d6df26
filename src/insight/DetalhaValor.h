#pragma once
// One drill-down from the command line or a window: the statement computed for the request
// (ledger date check, preparation when `pedido.prepara`, one snapshot), or taken as already
// computed, and the amount traced in that snapshot.

#include <atomic>

#include "insight/Detalhador.h"
#include "platform/db/Connection.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::insight {

struct OpcoesDetalhamento {
    // When it turns true: statements::CalculoInterrompido at the next query (or the running
    // query's cancel error).
    const std::atomic<bool>* cancelado = nullptr;
    // The ledger's description column the installation names (colunaHistoricoConfigurada).
    std::string colunaHistorico = kColunaHistoricoPadrao;
    // The request's statement as already computed (the preview's): its rows say which line is
    // traced, and only the line's filter is read from the ledger, in the drill-down's snapshot.
    const statements::ResultadoQuadro* calculado = nullptr;
};

// Throws core::ErroUsuario as executaQuadro and Detalhador::detalha do.
Detalhamento detalhaValor(db::Connection& conexao, const statements::PedidoQuadro& pedido,
                          ValorPedido valor, const OpcoesDetalhamento& opcoes = {});

}  // namespace edumetra::insight
