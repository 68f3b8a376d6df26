#pragma once
// A TCP relay on 127.0.0.1 between the program and a server, for the tests that need the
// server to go away and come back without touching the real server: corta() drops every
// relayed connection and stops listening (new connections are refused), restaura() listens
// again on the same port. One thread, polling with a short step; every wait is bounded.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace edumetra::fixtures {

class RelayTcp {
public:
    RelayTcp(std::string hostDestino, int portaDestino);
    ~RelayTcp();
    RelayTcp(const RelayTcp&) = delete;
    RelayTcp& operator=(const RelayTcp&) = delete;

    int porta() const { return porta_; }
    void corta();
    void restaura();

private:
    void pede(int pedido);
    void executa();
    void abreEscuta();
    void aplicaPedidos();
    void encaminha(std::size_t indice, bool doCliente);
    void fecha(std::size_t indice);

    std::string hostDestino_;
    int portaDestino_;
    int porta_ = 0;
    int escuta_ = -1;
    std::vector<std::pair<int, int>> pares_;  // (client side, server side)
    std::atomic<bool> parar_{false};
    std::mutex mutex_;
    int pedido_ = 0;     // 1 cut, 2 restore; applied by the relay's thread
    int aplicados_ = 0;  // requests applied so far
    int feitos_ = 0;     // requests made so far
    std::thread thread_;
};

// "host/port" (Firebird's form) or "host" (port 3050).
std::pair<std::string, int> hostPorta(const std::string& servidor);

}  // namespace edumetra::fixtures
