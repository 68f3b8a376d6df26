#include "insight/DetalhaValor.h"

#include "core/ErroUsuario.h"
#include "statements/CatalogoQuadros.h"
#include "statements/PreparacaoCalculo.h"

namespace edumetra::insight {

Detalhamento detalhaValor(db::Connection& conexao, const statements::PedidoQuadro& pedido,
                          ValorPedido valor, const OpcoesDetalhamento& opcoes) {
    const auto* quadro = statements::quadroCatalogo(pedido.entrada);
    if (!quadro) throw core::ErroUsuario("Quadro desconhecido: " + pedido.entrada);
    statements::VerificaDiario(conexao, pedido.ate);
    if (pedido.prepara) statements::PreparaCalculo(conexao);
    statements::ContextoCalculo contexto(
        conexao, statements::periodoEnsino(pedido.exercicio, pedido.de, pedido.ate, pedido.unidade),
        pedido.tipoQuadro2);
    contexto.DefineCancelamento(opcoes.cancelado);
    Detalhador detalhador(contexto, opcoes.colunaHistorico);
    if (opcoes.calculado) detalhador.usaResultado(quadro->entrada, *opcoes.calculado);
    valor.quadro = quadro->entrada;
    return detalhador.detalha(valor);
}

}  // namespace edumetra::insight
