#include "core/ErroUsuario.h"
#include "statements/CalculosQuadros.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro8(db::Connection& /*conexao*/, const PedidoQuadro& /*pedido*/) {
    throw core::ErroUsuario("O QUADRO 8 ainda não está disponível nesta versão.");
}

}  // namespace edumetra::statements
