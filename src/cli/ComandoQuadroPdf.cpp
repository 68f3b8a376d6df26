#include "cli/ComandoQuadroPdf.h"

#include <memory>

#include "cli/Datas.h"
#include "reports/SaidaRelatorio.h"

namespace edumetra::cli {

void geraPdfQuadro(const statements::PedidoQuadro& pedido, const std::string& arquivo) {
    const auto aplicacao = aplicacaoSemTela();
    ModuloPrincipal principal;
    auto modulo = criaModuloQuadro(pedido, principal.tdm());
    modulo->DefineSaida(std::make_unique<reports::SaidaPdf>(QString::fromStdString(arquivo)));
    modulo->imprime(textoData(pedido.de), textoData(pedido.ate), pedido.de, pedido.ate, true, {});
}

}  // namespace edumetra::cli
