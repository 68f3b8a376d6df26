#pragma once
// A small HTTP receiver on 127.0.0.1 for the analytics tests: it records each request's
// target and headers (in the order they came) and answers "204 No Content", or, when told
// to hold, keeps the request unanswered until released or until its time limit. Every wait
// is bounded.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace edumetra::fixtures {

struct PedidoRecebido {
    std::string metodo;
    std::string alvo;                                             // path and query, as sent
    std::vector<std::pair<std::string, std::string>> cabecalhos;  // names in lower case

    std::string caminho() const;
    std::string consulta() const;  // the text after "?", still encoded
    // The query's name=value pairs in order, values still encoded.
    std::vector<std::pair<std::string, std::string>> parametros() const;
    std::string parametro(const std::string& nome) const;  // "" when absent
    bool temParametro(const std::string& nome) const;
};

class ReceptorHttp {
public:
    // segura: hold each request unanswered until liberar() (or limiteSegura).
    explicit ReceptorHttp(bool segura = false,
                          std::chrono::milliseconds limiteSegura = std::chrono::seconds(5));
    ~ReceptorHttp();
    ReceptorHttp(const ReceptorHttp&) = delete;
    ReceptorHttp& operator=(const ReceptorHttp&) = delete;

    int porta() const { return porta_; }
    std::string endereco() const;  // "http://127.0.0.1:<port>"

    // Waits until n requests arrived or the time is up; answers how many arrived.
    std::size_t aguarda(std::size_t n, std::chrono::milliseconds limite = std::chrono::seconds(5));
    std::vector<PedidoRecebido> pedidos() const;
    void liberar();
    bool respondeu() const { return respondidos_.load() > 0; }

private:
    void executa();
    void atende(int conexao);

    int escuta_ = -1;
    int porta_ = 0;
    bool segura_;
    std::chrono::milliseconds limiteSegura_;
    std::atomic<bool> parar_{false};
    std::atomic<bool> liberado_{false};
    std::atomic<int> respondidos_{0};
    mutable std::mutex mutex_;
    std::condition_variable chegou_;
    std::vector<PedidoRecebido> pedidos_;
    std::thread thread_;
};

}  // namespace edumetra::fixtures
