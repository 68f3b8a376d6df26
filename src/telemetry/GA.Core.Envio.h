#pragma once
// What a request carries and how it is prepared on its background thread: a copy of the
// client's state taken on the calling thread (so the thread shares nothing with the
// client but the hit counter), the common parameters, and the request itself.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "telemetry/GA.Core.AppInfo.h"
#include "telemetry/GA.Core.Factory.h"
#include "telemetry/GA.Core.Http.h"
#include "telemetry/GA.NetworkList.h"

namespace edumetra::telemetry {

struct EstadoCliente {
    std::string tid, cid, uid, sid;
    std::string sr, sd, uap, uapv, geoid;
    std::string url;  // endpoint: collection address + "/g/collect"
    IGoogleAppInfo app;
    std::chrono::milliseconds tempoLimite{10000};
    std::shared_ptr<const IConectividade> conectividade;
};

// The run's count of prepared requests, shared by the client and its request threads.
using ContadorHits = std::atomic<std::uint64_t>;

// Adds one to the counter and appends the common parameters in their fixed order. "_ss"
// is "1" when ultimoRelato (seconds since 1970) is before agora.
void PreparaParametros(const EstadoCliente& estado, ContadorHits& hits, std::int64_t ultimoRelato,
                       std::int64_t agora, Parametros& parametros);

// The common parameters, then "en", the report's own and its extra ("ep.") parameters.
Parametros ParametrosDoRelato(const EstadoCliente& estado, ContadorHits& hits,
                              std::int64_t ultimoRelato, std::int64_t agora, const Relato& relato);

// The request for those parameters; nothing when the machine is known to be offline, the
// user id (trimmed) is empty or "MASTER", or the endpoint is not allowed.
std::optional<PedidoHttp> PreparaEnvio(const EstadoCliente& estado, const Parametros& parametros);

// The nine headers, in order.
std::vector<std::string> CabecalhosDoPedido(const EstadoCliente& estado, const std::string& host);

}  // namespace edumetra::telemetry
