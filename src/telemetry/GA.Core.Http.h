#pragma once
// The one HTTP exchange of the analytics client: a GET with no body through libcurl,
// whose answer and errors are ignored.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace edumetra::telemetry {

struct PedidoHttp {
    std::string url;                      // already encoded
    std::vector<std::string> cabecalhos;  // "name: value", sent in this order
    std::chrono::milliseconds tempoLimite{10000};
};

struct Destino {
    std::string esquema;  // "https", "http"
    std::string host;
};

// Scheme and host of an address; nothing when it is not a valid URL.
std::optional<Destino> AnalisaEndereco(const std::string& url);

// Whether requests may go to that address: HTTPS anywhere, plain HTTP only to this
// machine (127.0.0.1, ::1, localhost: a test receiver), nothing else.
bool EnderecoPermitido(const std::string& url);

// Initialises libcurl once; called on the user-interface thread before any request.
void PreparaHttp();

// Sends the request and waits for the answer or the time limit; never throws.
void EnviaGet(const PedidoHttp& pedido) noexcept;

}  // namespace edumetra::telemetry
