#include "cli/ComandoQuadroPdf.h"

#include "cli/RelatoriosSemTela.h"
#include "platform/report/Output.h"

namespace edumetra::cli {

void geraPdfQuadro(const statements::PedidoQuadro& pedido, const std::string& arquivo) {
    const auto aplicacao = aplicacaoSemTela();
    ModuloPrincipal principal;
    const RelatorioPronto pronto = preparaRelatorio(pedido, principal.tdm());
    report::PdfOptions opcoes;
    opcoes.title = QString::fromStdString(pronto.titulo);
    report::writePdf(pronto.documento, QString::fromStdString(arquivo), opcoes);
}

}  // namespace edumetra::cli
