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

void detalha(reports::ModuloRelatorio& modulo, const reports::ValorImpresso& valor) {
    const statements::PedidoQuadro& pedido = modulo.Pedido();
    const insight::ValorPedido pedidoValor{pedido.entrada, valor.conjunto, valor.linha, valor.coluna};
    const std::string titulo = tituloDoValor(modulo, valor);
    std::optional<insight::Detalhamento> detalhe;
    try {
        const bool concluido = reports::executaCancelavel(
            modulo.Conexao(), [&](core::JanelaEspera& espera, const std::atomic<bool>& cancelado) {
                espera.texto(titulo + " - buscando os lançamentos");
                detalhe = insight::detalhaValor(modulo.Conexao(), pedido, pedidoValor, &cancelado);
            });
        if (!concluido) return;
    } catch (const core::ErroUsuario& e) {
        core::Mensagem(e.what(), core::TipoMensagem::Aviso, core::Botao::OK);
        return;
    } catch (...) {
        trataExcecao(std::current_exception());
        return;
    }
    TFrmDetalhamento janela(*detalhe, QString::fromStdString(titulo), pedido.de, pedido.ate, modulo.NUVA_EMPRESA(),
                            QApplication::activeWindow());
    janela.exec();
}

}  // namespace

reports::DetalhamentoValores detalhamentoNaVisualizacao() { return {&detalhavel, &detalha}; }

std::string tituloDoValor(const reports::ModuloRelatorio& modulo, const reports::ValorImpresso& valor) {
    const std::string linha = tituloDaLinha(modulo.Resultado().conjunto(valor.conjunto), valor.linha);
    return modulo.Chaves().entrada + (linha.empty() ? "" : " - " + linha) + " - coluna " + valor.coluna + " (" +
           valor.conjunto + ", linha " + std::to_string(valor.linha) + ")";
}

}  // namespace edumetra::ui
