#include "ui/DetalhaNaVisualizacao.h"

#include <exception>
#include <optional>

#include <QApplication>

#include "core/ErroUsuario.h"
#include "core/funcoes.h"
#include "core/Interacao.h"
#include "insight/DetalhaValor.h"
#include "reports/EsperaCancelavel.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/UDetalhamento.h"

namespace edumetra::ui {

namespace {

bool detalhavel(const std::string& quadro, const reports::ValorImpresso& valor) {
    for (const std::string& coluna : insight::Detalhador::colunasDetalhaveis(quadro, valor.conjunto))
        if (coluna == valor.coluna) return true;
    return false;
}

std::string tituloDaLinha(const rowset::RowSet* conjunto, std::size_t linha) {
    if (!conjunto || conjunto->fieldIndex("TITULO") < 0) return {};
    const auto linhas = conjunto->visibleRows();
    if (linha < 1 || linha > linhas.size()) return {};
    const rowset::Cell& celula = linhas[linha - 1][static_cast<std::size_t>(conjunto->fieldIndex("TITULO"))];
    if (celula.isNull()) return {};
    const std::string titulo = celula.asString();
    const auto inicio = titulo.find_first_not_of(' ');
    const auto fim = titulo.find_last_not_of(' ');
    return inicio == std::string::npos ? std::string() : titulo.substr(inicio, fim - inicio + 1);
}

// Where the drill-downs of one preview run: the module's connection, its request and entity.
struct Origem {
    db::Connection& conexao;
    statements::PedidoQuadro pedido;
    std::string entidade;
};

std::string tituloDoComponente(const insight::Componente& c) {
    return "QUADRO " + c.quadro + (c.titulo.empty() ? "" : " - " + c.titulo) + " - coluna " + c.coluna + " (" +
           c.conjunto + ", linha " + std::to_string(c.linha) + ")";
}

// Traces the amount in the wait window and shows it; a line it is made of opens the same way.
void abreDetalhamento(const Origem& origem, const insight::ValorPedido& valor, const std::string& titulo) {
    statements::PedidoQuadro pedido = origem.pedido;
    pedido.entrada = valor.quadro;
    std::optional<insight::Detalhamento> detalhe;
    try {
        const bool concluido = reports::executaCancelavel(
            origem.conexao, [&](core::JanelaEspera& espera, const std::atomic<bool>& cancelado) {
                espera.texto(titulo + " - buscando os lançamentos");
                detalhe = insight::detalhaValor(origem.conexao, pedido, valor, &cancelado);
            });
        if (!concluido) return;
    } catch (const core::ErroUsuario& e) {
        core::Mensagem(e.what(), core::TipoMensagem::Aviso, core::Botao::OK);
        return;
    } catch (...) {
        trataExcecao(std::current_exception());
        return;
    }
    TFrmDetalhamento janela(*detalhe, QString::fromStdString(titulo), pedido.de, pedido.ate, origem.entidade,
                            QApplication::activeWindow());
    janela.defineAbreComponente([&origem](const insight::Componente& c) {
        abreDetalhamento(origem, {c.quadro, c.conjunto, c.linha, c.coluna}, tituloDoComponente(c));
    });
    janela.exec();
}

void detalha(reports::ModuloRelatorio& modulo, const reports::ValorImpresso& valor) {
    const Origem origem{modulo.Conexao(), modulo.Pedido(), modulo.NUVA_EMPRESA()};
    abreDetalhamento(origem, {modulo.Pedido().entrada, valor.conjunto, valor.linha, valor.coluna},
                     tituloDoValor(modulo, valor));
}

}  // namespace

reports::DetalhamentoValores detalhamentoNaVisualizacao() { return {&detalhavel, &detalha}; }

std::string tituloDoValor(const reports::ModuloRelatorio& modulo, const reports::ValorImpresso& valor) {
    const std::string linha = tituloDaLinha(modulo.Resultado().conjunto(valor.conjunto), valor.linha);
    return modulo.Chaves().entrada + (linha.empty() ? "" : " - " + linha) + " - coluna " + valor.coluna + " (" +
           valor.conjunto + ", linha " + std::to_string(valor.linha) + ")";
}

}  // namespace edumetra::ui
