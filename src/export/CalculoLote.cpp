#include "export/CalculoLote.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

#include "statements/CatalogoQuadros.h"
#include "statements/ContextoCalculo.h"

namespace edumetra::exportacao {

std::vector<EntradaCalculada> calculaEntradas(
    db::Connection& conexao, const statements::PedidoQuadro& pedido, const std::vector<std::string>& entradas,
    const std::function<bool(std::size_t, const std::string&)>& progresso) {
    std::vector<EntradaCalculada> calculadas;
    // The ledger check and every entry's preparation (which writes) come before the shared
    // snapshot begins; then one context over the whole list: the entries share their
    // embedded statements and read one state of the ledger.
    try {
        statements::VerificaDiario(conexao, pedido.ate);
        for (const std::string& entrada : entradas) {
            const statements::QuadroCatalogo* quadro = statements::quadroCatalogo(entrada);
            if (quadro && quadro->prepara) quadro->prepara(conexao);
        }
    } catch (const std::exception& e) {
        for (const std::string& entrada : entradas) calculadas.push_back({entrada, std::nullopt, e.what()});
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
        }
        calculadas.push_back(std::move(c));
    }
    return calculadas;
}

std::vector<statements::ResultadoQuadro> calculaPeriodos(db::Connection& conexao,
                                                         const std::vector<statements::PedidoQuadro>& pedidos) {
    try {
        std::vector<db::Date> cortes;
        std::vector<std::string> entradas;
        for (const auto& pedido : pedidos) {
            cortes.push_back(pedido.ate);
            entradas.push_back(pedido.entrada);
        }
        statements::VerificaDiario(conexao, *std::max_element(cortes.begin(), cortes.end()));
        for (const std::string& entrada : std::set<std::string>(entradas.begin(), entradas.end())) {
            const statements::QuadroCatalogo* quadro = statements::quadroCatalogo(entrada);
            if (!quadro) throw std::invalid_argument("Quadro desconhecido: " + entrada);
            if (quadro->prepara) quadro->prepara(conexao);
        }
        statements::InstantaneoDiario instantaneo(conexao, cortes);
        instantaneo.DefineColunas(statements::colunasEntradas(entradas));
        std::vector<statements::ResultadoQuadro> resultados;
        for (const auto& pedido : pedidos) {
            statements::ContextoCalculo contexto(
                instantaneo, statements::periodoEnsino(pedido.exercicio, pedido.de, pedido.ate, pedido.unidade),
                pedido.tipoQuadro2);
            resultados.push_back(statements::calculaQuadro(*statements::quadroCatalogo(pedido.entrada), contexto));
        }
        return resultados;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace edumetra::exportacao
