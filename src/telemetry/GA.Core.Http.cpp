#include "telemetry/GA.Core.Http.h"

#include <mutex>

#include <curl/curl.h>

namespace edumetra::telemetry {

namespace {

std::string parte(CURLU* url, CURLUPart qual) {
    char* valor = nullptr;
    if (curl_url_get(url, qual, &valor, 0) != CURLUE_OK || !valor) return {};
    std::string r(valor);
    curl_free(valor);
    return r;
}

std::size_t descarta(char*, std::size_t tamanho, std::size_t n, void*) { return tamanho * n; }

}  // namespace

std::optional<Destino> AnalisaEndereco(const std::string& endereco) {
    CURLU* url = curl_url();
    if (!url) return std::nullopt;
    std::string esquema, host;
    if (curl_url_set(url, CURLUPART_URL, endereco.c_str(), 0) == CURLUE_OK) {
        esquema = parte(url, CURLUPART_SCHEME);
        host = parte(url, CURLUPART_HOST);
    }
    curl_url_cleanup(url);
    if (esquema.empty() || host.empty()) return std::nullopt;
    return Destino{std::move(esquema), std::move(host)};
}

bool EnderecoPermitido(const std::string& url) {
    const auto destino = AnalisaEndereco(url);
    if (!destino) return false;
    if (destino->esquema == "https") return true;
    return destino->esquema == "http" && (destino->host == "127.0.0.1" ||
                                          destino->host == "[::1]" || destino->host == "localhost");
}

void PreparaHttp() {
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void EnviaGet(const PedidoHttp& pedido) noexcept {
    CURL* curl = curl_easy_init();
    if (!curl) return;
    curl_slist* cabecalhos = nullptr;
    for (const auto& c : pedido.cabecalhos) {
        if (curl_slist* novo = curl_slist_append(cabecalhos, c.c_str())) cabecalhos = novo;
    }
    const long limite = static_cast<long>(pedido.tempoLimite.count());
    curl_easy_setopt(curl, CURLOPT_URL, pedido.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // safe on a background thread
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limite);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limite);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &descarta);
    curl_easy_perform(curl);  // the answer and any error are ignored
    curl_slist_free_all(cabecalhos);
    curl_easy_cleanup(curl);
}

}  // namespace edumetra::telemetry
