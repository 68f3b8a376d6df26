#include "core/ErroUsuario.h"
#include "statements/CalculosQuadros.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro6(db::Connection& /*conexao*/, const PedidoQuadro& /*pedido*/) {
    throw core::ErroUsuario("O QUADRO 6 ainda não está disponível nesta versão.");
}

}  // namespace edumetra::statements
