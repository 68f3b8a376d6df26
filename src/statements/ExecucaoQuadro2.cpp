#include "core/ErroUsuario.h"
#include "statements/CalculosQuadros.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro2(db::Connection& /*conexao*/, const PedidoQuadro& /*pedido*/) {
    throw core::ErroUsuario("O QUADRO 2 ainda não está disponível nesta versão.");
}

}  // namespace edumetra::statements
