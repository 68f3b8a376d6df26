#include "core/PontoDeTeste.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace edumetra::core {

void pontoDeTeste(std::string_view nome) {
    const char* ponto = std::getenv("EDUMETRA_PONTO_DE_TESTE");
    if (!ponto || nome != ponto) return;
    if (const char* marca = std::getenv("EDUMETRA_PONTO_DE_TESTE_MARCA"))
        std::ofstream(marca) << nome << '\n';
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

void PontoDeParada(std::string_view ponto) {
    const char* pedido = std::getenv("EDUMETRA_PONTO_PARADA");
    if (!pedido || ponto != pedido) return;
#ifdef SIGKILL
    std::raise(SIGKILL);
#endif
    std::_Exit(137);
}

}  // namespace edumetra::core
