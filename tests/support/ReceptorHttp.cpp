#include "support/ReceptorHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "support/EscutaLocal.h"

namespace edumetra::fixtures {

namespace {

constexpr int kPassoMs = 20;

std::string minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string apara(const std::string& s) {
    const auto i = s.find_first_not_of(" \t");
    if (i == std::string::npos) return {};
    return s.substr(i, s.find_last_not_of(" \t\r") - i + 1);
}

PedidoRecebido analisa(const std::string& cabeca) {
    PedidoRecebido p;
    std::size_t inicio = 0;
    bool primeira = true;
    while (inicio < cabeca.size()) {
        auto fim = cabeca.find("\r\n", inicio);
        if (fim == std::string::npos) fim = cabeca.size();
        const std::string linha = cabeca.substr(inicio, fim - inicio);
        inicio = fim + 2;
        if (linha.empty()) break;
        if (primeira) {
            const auto a = linha.find(' '), b = linha.rfind(' ');
            p.metodo = linha.substr(0, a);
            p.alvo = linha.substr(a + 1, b - a - 1);
            primeira = false;
        } else if (const auto dois = linha.find(':'); dois != std::string::npos) {
            p.cabecalhos.emplace_back(minusculas(linha.substr(0, dois)),
                                      apara(linha.substr(dois + 1)));
        }
    }
    return p;
}

}  // namespace

std::string PedidoRecebido::caminho() const { return alvo.substr(0, alvo.find('?')); }

std::string PedidoRecebido::consulta() const {
    const auto q = alvo.find('?');
    return q == std::string::npos ? std::string() : alvo.substr(q + 1);
}

std::vector<std::pair<std::string, std::string>> PedidoRecebido::parametros() const {
    std::vector<std::pair<std::string, std::string>> r;
    const std::string q = consulta();
    std::size_t inicio = 0;
    while (inicio <= q.size() && !q.empty()) {
        auto fim = q.find('&', inicio);
        if (fim == std::string::npos) fim = q.size();
        const std::string par = q.substr(inicio, fim - inicio);
        const auto igual = par.find('=');
        r.emplace_back(par.substr(0, igual),
                       igual == std::string::npos ? "" : par.substr(igual + 1));
        inicio = fim + 1;
    }
    return r;
}

std::string PedidoRecebido::parametro(const std::string& nome) const {
    for (const auto& [n, v] : parametros())
        if (n == nome) return v;
    return {};
}

bool PedidoRecebido::temParametro(const std::string& nome) const {
    for (const auto& [n, v] : parametros())
        if (n == nome) return true;
    return false;
}

ReceptorHttp::ReceptorHttp(bool segura, std::chrono::milliseconds limiteSegura)
    : segura_(segura), limiteSegura_(limiteSegura) {
    escuta_ = escutaLocal(porta_, "receptor HTTP: não foi possível escutar em 127.0.0.1");
    thread_ = std::thread([this] { executa(); });
}

ReceptorHttp::~ReceptorHttp() {
    parar_ = true;
    liberado_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(escuta_);
}

std::string ReceptorHttp::endereco() const { return "http://127.0.0.1:" + std::to_string(porta_); }

void ReceptorHttp::executa() {
    while (!parar_) {
        pollfd p{escuta_, POLLIN, 0};
        if (::poll(&p, 1, kPassoMs) <= 0) continue;
        const int conexao = ::accept(escuta_, nullptr, nullptr);
        if (conexao < 0) continue;
        atende(conexao);
        ::close(conexao);
    }
}

// Reads the request head (bounded in time and size), records it, then answers.
void ReceptorHttp::atende(int conexao) {
    std::string cabeca;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    char bloco[4096];
    while (cabeca.find("\r\n\r\n") == std::string::npos && cabeca.size() < 65536 && !parar_ &&
           std::chrono::steady_clock::now() < limite) {
        pollfd p{conexao, POLLIN, 0};
        if (::poll(&p, 1, kPassoMs) <= 0) continue;
        const auto n = ::recv(conexao, bloco, sizeof bloco, 0);
        if (n <= 0) return;
        cabeca.append(bloco, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard trava(mutex_);
        pedidos_.push_back(analisa(cabeca));
    }
    chegou_.notify_all();
    if (segura_) {
        const auto ate = std::chrono::steady_clock::now() + limiteSegura_;
        while (!liberado_ && std::chrono::steady_clock::now() < ate)
            std::this_thread::sleep_for(std::chrono::milliseconds(kPassoMs));
    }
    static constexpr char kResposta[] = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
    ::send(conexao, kResposta, sizeof kResposta - 1, MSG_NOSIGNAL);
    ++respondidos_;
}

std::size_t ReceptorHttp::aguarda(std::size_t n, std::chrono::milliseconds limite) {
    std::unique_lock trava(mutex_);
    chegou_.wait_for(trava, limite, [&] { return pedidos_.size() >= n; });
    return pedidos_.size();
}

std::vector<PedidoRecebido> ReceptorHttp::pedidos() const {
    std::lock_guard trava(mutex_);
    return pedidos_;
}

void ReceptorHttp::liberar() { liberado_ = true; }

}  // namespace edumetra::fixtures
