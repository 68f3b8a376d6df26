#include "telemetry/GA.Core.Envio.h"

#include "telemetry/GA.Core.Plataforma.h"

namespace edumetra::telemetry {

namespace {

std::string apara(const std::string& s) {
    const auto inicio = s.find_first_not_of(" \t\r\n");
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(" \t\r\n") - inicio + 1);
}

}  // namespace

void PreparaParametros(const EstadoCliente& e, ContadorHits& hits, std::int64_t ultimoRelato,
                       std::int64_t agora, Parametros& p) {
    const std::uint64_t seg = ++hits;
    p.adiciona("v", "2")
        .adiciona("tid", e.tid)
        .adiciona("cid", e.cid)
        .adiciona("uid", e.uid)
        .adiciona("ul", "pt-br")
        .adiciona("sr", e.sr)
        .adiciona("uap", e.uap)
        .adiciona("uapv", e.uapv)
        .adiciona("an", e.app.NomeVersao())
        .adiciona("ds", "app")
        .adiciona("geoid", e.geoid)
        .adiciona("de", "UTF-8")
        .adiciona("sd", e.sd)
        .adiciona("gtm", "3gna06")
        .adiciona("uaw", "0")
        .adiciona("_s", "1")
        .adiciona("sid", e.sid)
        .adiciona("sct", "1")
        .adiciona("seg", std::to_string(seg))
        .adiciona("_ee", "1")
        .adiciona("_ss", ultimoRelato < agora ? "1" : "0");
}

Parametros ParametrosDoRelato(const EstadoCliente& estado, ContadorHits& hits,
                              std::int64_t ultimoRelato, std::int64_t agora, const Relato& relato) {
    Parametros p;
    PreparaParametros(estado, hits, ultimoRelato, agora, p);
    p.adiciona("en", relato.en);
    for (const auto& [nome, valor] : relato.proprios.itens()) p.adiciona(nome, valor);
    for (const auto& [nome, valor] : relato.extras.itens()) p.adiciona("ep." + nome, valor);
    return p;
}

std::vector<std::string> CabecalhosDoPedido(const EstadoCliente& e, const std::string& host) {
    return {
        "authority: " + host,
        "accept: */*",
        "accept-language: pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7",
        "content-length: 0",
        "sec-ch-ua: \"" + e.app.AppName + "\";v=\"" + e.app.AppVersion + "\"",
        "sec-ch-ua-mobile: ?0",
        std::string("sec-ch-ua-platform: \"") + NomeFamiliaSistema() + "\"",
        "sec-fetch-mode: no-cors",
        "sec-fetch-site: cross-site",
    };
}

std::optional<PedidoHttp> PreparaEnvio(const EstadoCliente& e, const Parametros& parametros) {
    if (e.conectividade && e.conectividade->SemInternet()) return std::nullopt;
    const auto usuario = apara(e.uid);
    if (usuario.empty() || usuario == "MASTER") return std::nullopt;
    if (!EnderecoPermitido(e.url)) return std::nullopt;
    const auto destino = AnalisaEndereco(e.url);
    PedidoHttp pedido;
    pedido.url = e.url + "?" + CodificaConsulta(parametros.texto());
    pedido.cabecalhos = CabecalhosDoPedido(e, destino->host);
    pedido.tempoLimite = e.tempoLimite;
    return pedido;
}

}  // namespace edumetra::telemetry
