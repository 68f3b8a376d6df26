#pragma once
// Computes several entries of the statement list for one period in one shared scope, so that
// a statement embedded by several others is computed once. This is the one place that knows
// how the engine shares its computations.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

struct EntradaCalculada {
    std::string entrada;
    std::optional<statements::ResultadoQuadro> resultado;
    std::string erro;               // the failure's message when there is no result
    std::exception_ptr falha = {};  // and the failure itself
};

// Computes each entry of `entradas` with the period and unit of `pedido` (its `entrada` and
// `prepara` are ignored) from what is stored: the caller runs statements::PreparaCalculo
// first. A failing entry keeps its message and the others are still computed.
// `progresso` (optional) is called before each entry with its position and may answer
// false to stop: the entries not reached are left out of the answer.
std::vector<EntradaCalculada> calculaEntradas(
    db::Connection& conexao, const statements::PedidoQuadro& pedido,
    const std::vector<std::string>& entradas,
    const std::function<bool(std::size_t indice, const std::string& entrada)>& progresso = {});

// Each request's entry for its own period, all in one snapshot of the database's ledger and one
// grouped pass of it (a comparison's quarters), on a database the caller has prepared. The
// ledger check's or a computation's failure leaves as it was thrown.
std::vector<statements::ResultadoQuadro> calculaPeriodos(
    db::Connection& conexao, const std::vector<statements::PedidoQuadro>& pedidos);

}  // namespace edumetra::exports
