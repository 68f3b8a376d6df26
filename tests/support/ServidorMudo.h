#pragma once
// A server that accepts connections on 127.0.0.1 and never answers: the kernel completes the
// handshake for a listening socket that nobody reads, so a client's first request waits for a
// reply that never comes. Closed with the object.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace edumetra::fixtures {

class ServidorMudo {
public:
    ServidorMudo() {
        escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
            ::listen(escuta_, 16) != 0 ||
            ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
            throw std::runtime_error("ServidorMudo: no listening socket");
        porta_ = ntohs(endereco.sin_port);
    }
    ~ServidorMudo() { ::close(escuta_); }
    ServidorMudo(const ServidorMudo&) = delete;
    ServidorMudo& operator=(const ServidorMudo&) = delete;

    // Firebird's "host/port" form.
    std::string servidor() const { return "127.0.0.1/" + std::to_string(porta_); }

private:
    int escuta_ = -1;
    int porta_ = 0;
};

}  // namespace edumetra::fixtures
