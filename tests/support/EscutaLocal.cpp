#include "support/EscutaLocal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace edumetra::fixtures {

int escutaLocal(int& porta, const std::string& erro) {
    const int escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    if (escuta < 0) throw std::runtime_error(erro);
    const int sim = 1;
    ::setsockopt(escuta, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(static_cast<std::uint16_t>(porta));
    socklen_t tamanho = sizeof endereco;
    if (::bind(escuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
        ::listen(escuta, 16) != 0 ||
        ::getsockname(escuta, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
        ::close(escuta);
        throw std::runtime_error(erro);
    }
    porta = ntohs(endereco.sin_port);
    return escuta;
}

}  // namespace edumetra::fixtures
