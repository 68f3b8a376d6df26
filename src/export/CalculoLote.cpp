#include "export/CalculoLote.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "statements/CatalogoQuadros.h"
#include "statements/ContextoCalculo.h"

namespace edumetra::exports {

std::vector<EntradaCalculada> calculaEntradas(
    db::Connection& conexao, const statements::PedidoQuadro& pedido,
    const std::vector<std::string>& entradas,
    const std::function<bool(std::size_t, const std::string&)>& progresso) {
    std::vector<EntradaCalculada> calculadas;
    // The ledger check comes before the shared snapshot begins; then one context over the
    // whole list: the entries share their embedded statements and read one state of the
    // ledger. The caller has prepared the database (statements::PreparaCalculo).
    try {
        statements::VerificaDiario(conexao, pedido.ate);
    } catch (const std::exception& e) {
        for (const std::string& entrada : entradas)
            calculadas.push_back({entrada, std::nullopt, e.what(), std::current_exception()});
        return calculadas;
    }
    statements::ContextoCalculo contexto(
        conexao, statements::periodoEnsino(pedido.exercicio, pedido.de, pedido.ate, pedido.unidade),
        pedido.tipoQuadro2);
    contexto.DefineColunas(statements::colunasEntradas(entradas));
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        if (progresso && !progresso(i, entradas[i])) break;
        EntradaCalculada c{entradas[i], std::nullopt, {}};
        try {
            const statements::QuadroCatalogo* quadro = statements::quadroCatalogo(entradas[i]);
            if (!quadro) throw std::invalid_argument("Quadro desconhecido: " + entradas[i]);
            c.resultado = statements::calculaQuadro(*quadro, contexto);
        } catch (const std::exception& e) {
            c.erro = e.what();
            c.falha = std::current_exception();
        }
        calculadas.push_back(std::move(c));
    }
    return calculadas;
}

std::vector<statements::ResultadoQuadro> calculaPeriodos(
    db::Connection& conexao, const std::vector<statements::PedidoQuadro>& pedidos) {
    // The caller has prepared the database (statements::PreparaCalculo).
    std::vector<db::Date> cortes;
    std::vector<std::string> entradas;
    for (const auto& pedido : pedidos) {
        if (!statements::quadroCatalogo(pedido.entrada))
            throw std::invalid_argument("Quadro desconhecido: " + pedido.entrada);
        cortes.push_back(pedido.ate);
        entradas.push_back(pedido.entrada);
    }
    statements::VerificaDiario(conexao, *std::max_element(cortes.begin(), cortes.end()));
    statements::InstantaneoDiario instantaneo(conexao, cortes);
    instantaneo.DefineColunas(statements::colunasEntradas(entradas));
    std::vector<statements::ResultadoQuadro> resultados;
    for (const auto& pedido : pedidos) {
        statements::ContextoCalculo contexto(
            instantaneo,
            statements::periodoEnsino(pedido.exercicio, pedido.de, pedido.ate, pedido.unidade),
            pedido.tipoQuadro2);
        resultados.push_back(
            statements::calculaQuadro(*statements::quadroCatalogo(pedido.entrada), contexto));
    }
    return resultados;
}

}  // namespace edumetra::exports
