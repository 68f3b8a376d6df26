#include "core/PontoDeParada.h"

#include <csignal>
#include <cstdlib>

namespace edumetra::core {

void PontoDeParada(std::string_view ponto) {
    const char* pedido = std::getenv("EDUMETRA_PONTO_PARADA");
    if (!pedido || ponto != pedido) return;
#ifdef SIGKILL
    std::raise(SIGKILL);
#endif
    std::_Exit(137);
}

}  // namespace edumetra::core
