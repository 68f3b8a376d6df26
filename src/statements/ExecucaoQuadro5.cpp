#include "core/ErroUsuario.h"
#include "statements/CalculosQuadros.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro5(db::Connection& /*conexao*/, const PedidoQuadro& /*pedido*/) {
    throw core::ErroUsuario("O QUADRO 5 ainda não está disponível nesta versão.");
}

}  // namespace edumetra::statements
