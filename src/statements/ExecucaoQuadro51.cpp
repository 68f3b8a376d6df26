#include "core/ErroUsuario.h"
#include "statements/CalculosQuadros.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro51(db::Connection& /*conexao*/, const PedidoQuadro& /*pedido*/) {
    throw core::ErroUsuario("O QUADRO 5.1 ainda não está disponível nesta versão.");
}

}  // namespace edumetra::statements
