#include "support/RelayTcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "support/EscutaLocal.h"

namespace edumetra::fixtures {

namespace {

constexpr int kPassoMs = 10;

sockaddr_in enderecoIpv4(const std::string& host, int porta) {
    sockaddr_in e{};
    e.sin_family = AF_INET;
    e.sin_port = htons(static_cast<uint16_t>(porta));
    if (::inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &e.sin_addr) != 1)
        throw std::runtime_error("relay: endereço IPv4 inválido: " + host);
    return e;
}

}  // namespace

std::pair<std::string, int> hostPorta(const std::string& servidor) {
    const auto barra = servidor.find('/');
    if (barra == std::string::npos) return {servidor, 3050};
    return {servidor.substr(0, barra), std::stoi(servidor.substr(barra + 1))};
}

RelayTcp::RelayTcp(std::string hostDestino, int portaDestino)
    : hostDestino_(std::move(hostDestino)), portaDestino_(portaDestino) {
    abreEscuta();
    thread_ = std::thread([this] { executa(); });
}

RelayTcp::~RelayTcp() {
    parar_ = true;
    if (thread_.joinable()) thread_.join();
    for (std::size_t i = pares_.size(); i-- > 0;) fecha(i);
    if (escuta_ >= 0) ::close(escuta_);
}

void RelayTcp::abreEscuta() {
    escuta_ = escutaLocal(porta_, "relay: não foi possível escutar em 127.0.0.1");
}

// Requests are applied by the relay's own thread; the caller waits (bounded) for them.
void RelayTcp::pede(int pedido) {
    std::unique_lock trava(mutex_);
    pedido_ = pedido;
    const int meu = ++feitos_;
    trava.unlock();
    for (int i = 0; i < 500; ++i) {
        {
            std::lock_guard t(mutex_);
            if (aplicados_ >= meu) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPassoMs));
    }
    throw std::runtime_error("relay: o pedido não foi aplicado");
}

void RelayTcp::corta() { pede(1); }
void RelayTcp::restaura() { pede(2); }

void RelayTcp::aplicaPedidos() {
    std::lock_guard trava(mutex_);
    if (aplicados_ == feitos_) return;
    if (pedido_ == 1) {
        for (std::size_t i = pares_.size(); i-- > 0;) fecha(i);
        if (escuta_ >= 0) ::close(escuta_);
        escuta_ = -1;
    } else if (escuta_ < 0) {
        abreEscuta();
    }
    aplicados_ = feitos_;
}

void RelayTcp::fecha(std::size_t i) {
    ::close(pares_[i].first);
    ::close(pares_[i].second);
    pares_.erase(pares_.begin() + static_cast<long>(i));
}

void RelayTcp::encaminha(std::size_t i, bool doCliente) {
    const int de = doCliente ? pares_[i].first : pares_[i].second;
    const int para = doCliente ? pares_[i].second : pares_[i].first;
    char bloco[65536];
    const auto n = ::recv(de, bloco, sizeof bloco, 0);
    if (n <= 0 || ::send(para, bloco, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) fecha(i);
}

void RelayTcp::executa() {
    while (!parar_) {
        aplicaPedidos();
        std::vector<pollfd> fds;
        if (escuta_ >= 0) fds.push_back({escuta_, POLLIN, 0});
        for (const auto& [cliente, servidor] : pares_) {
            fds.push_back({cliente, POLLIN, 0});
            fds.push_back({servidor, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), kPassoMs) <= 0) continue;
        std::size_t k = 0;
        if (escuta_ >= 0) {
            if (fds[k++].revents & POLLIN) {
                const int cliente = ::accept(escuta_, nullptr, nullptr);
                const int servidor = ::socket(AF_INET, SOCK_STREAM, 0);
                const sockaddr_in destino = enderecoIpv4(hostDestino_, portaDestino_);
                if (cliente >= 0 && servidor >= 0 &&
                    ::connect(servidor, reinterpret_cast<const sockaddr*>(&destino),
                              sizeof destino) == 0) {
                    pares_.emplace_back(cliente, servidor);
                } else {
                    if (cliente >= 0) ::close(cliente);
                    if (servidor >= 0) ::close(servidor);
                }
            }
        }
        // Pairs are visited from the last so that closing one does not shift the others.
        const std::size_t pares = (fds.size() - k) / 2;
        for (std::size_t i = pares; i-- > 0;) {
            const auto& doCliente = fds[k + 2 * i];
            const auto& doServidor = fds[k + 2 * i + 1];
            if (doCliente.revents & (POLLIN | POLLHUP | POLLERR)) {
                encaminha(i, true);
            } else if (doServidor.revents & (POLLIN | POLLHUP | POLLERR)) {
                encaminha(i, false);
            }
        }
    }
}

}  // namespace edumetra::fixtures
