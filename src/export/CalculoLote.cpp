#include "export/CalculoLote.h"

#include <exception>

#include "statements/ReusoQuadros.h"

namespace edumetra::exportacao {

std::vector<EntradaCalculada> calculaEntradas(
    db::Connection& conexao, const statements::PedidoQuadro& pedido, const std::vector<std::string>& entradas,
    const std::function<bool(std::size_t, const std::string&)>& progresso) {
    std::vector<EntradaCalculada> calculadas;
    // One scope over the whole list: the entries share their embedded statements.
    statements::ReusoQuadros reuso;
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        if (progresso && !progresso(i, entradas[i])) break;
        statements::PedidoQuadro p = pedido;
        p.entrada = entradas[i];
        EntradaCalculada c{entradas[i], std::nullopt, {}};
        try {
            c.resultado = statements::executaQuadro(conexao, p);
        } catch (const std::exception& e) {
            c.erro = e.what();
        }
        calculadas.push_back(std::move(c));
    }
    return calculadas;
}

}  // namespace edumetra::exportacao
