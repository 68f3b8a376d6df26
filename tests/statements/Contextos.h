#pragma once
// One computation context per computation a test runs, over the test's database, with the
// period and Quadro 2 setting the test sets beforehand.

#include <memory>
#include <string>

#include "statements/CatalogoQuadros.h"
#include "statements/ContextoCalculo.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::statements::test {

class Contextos {
public:
    explicit Contextos(db::Connection& conexao) : conexao_(&conexao) {}

    // First quarter of 2024 in R$ 1 until the test says otherwise.
    statements::PeriodoEnsino periodo{2024, {2024, 1, 1}, {2024, 3, 31}, 1};
    std::string tipoQuadro2 = "O";

    // A fresh context (its own snapshot, nothing reused) for the current settings; the
    // previous one ends.
    statements::ContextoCalculo& novo() {
        atual_.reset();
        atual_ = std::make_unique<statements::ContextoCalculo>(*conexao_, periodo, tipoQuadro2);
        return *atual_;
    }

private:
    db::Connection* conexao_;
    std::unique_ptr<statements::ContextoCalculo> atual_;
};

// The entry's computation for the request, without the ledger date check and preparation
// that executaQuadro adds.
inline statements::ResultadoQuadro calculaPedido(db::Connection& conexao,
                                                 const statements::PedidoQuadro& pedido) {
    statements::ContextoCalculo contexto(
        conexao, statements::periodoEnsino(pedido.exercicio, pedido.de, pedido.ate, pedido.unidade),
        pedido.tipoQuadro2);
    return statements::calculaQuadro(*statements::quadroCatalogo(pedido.entrada), contexto);
}

}  // namespace edumetra::statements::test
