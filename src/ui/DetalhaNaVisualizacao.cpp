#include "ui/DetalhaNaVisualizacao.h"

#include <exception>
#include <optional>

#include <QApplication>

#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/Interacao.h"
#include "core/funcoes.h"
#include "insight/DetalhaValor.h"
#include "insight/LegendaLinha.h"
#include "insight/SomaDeLinhas.h"
#include "reports/EsperaCancelavel.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/JanelaDetalhamento.h"

namespace edumetra::ui {

namespace {

bool detalhavel(const std::string& quadro, const reports::ValorImpresso& valor) {
    for (const std::string& coluna :
         insight::Detalhador::colunasDetalhaveis(quadro, valor.conjunto))
        if (coluna == valor.coluna) return true;
    return false;
}

// Where the drill-downs of one preview run: the module's connection, its request and entity.
struct Origem {
    db::Connection& conexao;
    statements::PedidoQuadro pedido;
    std::string entidade;
    std::string colunaHistorico;                   // the ledger's description column NUVA.INI names
    const statements::ResultadoQuadro* calculado;  // the preview's result
};

// "QUADRO 3 - <the line's caption> - <the column's caption>", the parts it has.
std::string tituloLegivel(const std::string& quadro, const std::string& linha,
                          const std::string& coluna) {
    return quadro + (linha.empty() ? "" : " - " + linha) + (coluna.empty() ? "" : " - " + coluna);
}

std::string tituloDoComponente(const insight::Componente& c) {
    return tituloLegivel("QUADRO " + c.quadro, c.titulo, c.tituloColuna);
}

// Shows the amount's entries or lines; a line opens its own drill-down.
void mostraDetalhamento(const Origem& origem, const insight::Detalhamento& detalhe,
                        const std::string& titulo);

// Traces the amount in the wait window and shows it.
void abreDetalhamento(const Origem& origem, const insight::ValorPedido& valor,
                      const std::string& titulo) {
    statements::PedidoQuadro pedido = origem.pedido;
    pedido.entrada = valor.quadro;
    std::optional<insight::Detalhamento> detalhe;
    try {
        const bool concluido = reports::executaCancelavel(
            origem.conexao, [&](core::JanelaEspera& espera, const std::atomic<bool>& cancelado) {
                espera.texto(titulo + " - buscando os lançamentos");
                insight::OpcoesDetalhamento opcoes;
                opcoes.cancelado = &cancelado;
                opcoes.colunaHistorico = origem.colunaHistorico;
                // The preview's own rows: the line double-clicked is the one traced.
                if (valor.quadro == origem.pedido.entrada) opcoes.calculado = origem.calculado;
                detalhe = insight::detalhaValor(origem.conexao, pedido, valor, opcoes);
            });
        if (!concluido) return;
    } catch (const core::ErroUsuario& e) {
        core::Mensagem(e.what(), core::TipoMensagem::Aviso, core::Botao::OK);
        return;
    } catch (...) {
        trataExcecao(std::current_exception());
        return;
    }
    mostraDetalhamento(origem, *detalhe, titulo);
}

void mostraDetalhamento(const Origem& origem, const insight::Detalhamento& detalhe,
                        const std::string& titulo) {
    JanelaDetalhamento janela(detalhe, QString::fromStdString(titulo), origem.pedido.de,
                              origem.pedido.ate, origem.entidade, QApplication::activeWindow());
    janela.defineAbreComponente([&origem](const insight::Componente& c) {
        abreDetalhamento(origem, {c.quadro, c.conjunto, c.linha, c.coluna}, tituloDoComponente(c));
    });
    janela.exec();
}

void detalha(reports::ModuloRelatorio& modulo, const reports::ValorImpresso& valor) {
    const Origem origem{modulo.Conexao(), modulo.Pedido(), modulo.NUVA_EMPRESA(),
                        insight::colunaHistoricoConfigurada(core::LerConfiguracao()),
                        &modulo.Resultado()};
    const std::string quadro = modulo.Pedido().entrada;
    if (valor.ultimaLinha == 0) {
        abreDetalhamento(origem, {quadro, valor.conjunto, valor.linha, valor.coluna},
                         tituloDoValor(modulo, valor));
        return;
    }
    // A total the report adds lists the rows it adds, from the computed result.
    try {
        mostraDetalhamento(origem,
                           insight::detalhaSoma(modulo.Resultado(), quadro, valor.conjunto,
                                                valor.linha, valor.ultimaLinha, valor.coluna),
                           tituloDoValor(modulo, valor));
    } catch (const core::ErroUsuario& e) {
        core::Mensagem(e.what(), core::TipoMensagem::Aviso, core::Botao::OK);
    }
}

}  // namespace

reports::DetalhamentoValores detalhamentoNaVisualizacao() { return {&detalhavel, &detalha}; }

std::string tituloDoValor(const reports::ModuloRelatorio& modulo,
                          const reports::ValorImpresso& valor) {
    std::string coluna;
    const rowset::RowSet* conjunto = nullptr;
    for (const auto& c : modulo.Resultado().conjuntos)
        if (c.nome == valor.conjunto) {
            coluna = insight::legendaDaColuna(c, valor.coluna);
            conjunto = c.dados.get();
        }
    if (valor.ultimaLinha != 0) return tituloLegivel(modulo.Chaves().entrada, "total", coluna);
    const std::string linha =
        conjunto ? insight::legendaDaPosicao(*conjunto, valor.linha) : std::string();
    return tituloLegivel(modulo.Chaves().entrada, linha, coluna);
}

}  // namespace edumetra::ui
