// The request's text: percent-encoding, the client id, the parameters in their order and
// the headers, without any network.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "telemetry/GA.Core.ClienteId.h"
#include "telemetry/GA.Core.Envio.h"
#include "telemetry/GA.Core.Parametros.h"
#include "telemetry/GA.Core.Plataforma.h"

namespace edumetra::telemetry {
namespace {

TEST(CodificaConsulta, EncodesWhatTheCollectionServiceNeedsAndLeavesTheRest) {
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"uap=Debian GNU/Linux 12", "uap=Debian%20GNU/Linux%2012"},
        {"geoid=São Paulo,SP,Brasil", "geoid=S%C3%A3o%20Paulo,SP,Brasil"},
        {"a=*<>#\"{}|\\^[]`", "a=%2A%3C%3E%23%22%7B%7D%7C%5C%5E%5B%5D%60"},
        {"a=100%&b=%41%4g", "a=100%25&b=%41%254g"},
        {"a=x\ty\n", "a=x%09y%0A"},
        {"v=2&tid=G-1&dl=TFrmImprime", "v=2&tid=G-1&dl=TFrmImprime"},
        {"a=€", "a=%E2%82%AC"},
    };
    for (const auto& c : casos) EXPECT_EQ(CodificaConsulta(c.entrada), c.saida) << c.entrada;
}

TEST(ClienteId, TenDigitsFirstNeverZeroEightOrNineThenTheStartSeconds) {
    std::mt19937_64 aleatorio(42);
    const std::regex formato("[1-7][0-8]{9}\\.1734000000");
    for (int i = 0; i < 2000; ++i) {
        const auto id = GeraClienteId(1734000000, aleatorio);
        ASSERT_TRUE(std::regex_match(id, formato)) << id;
    }
}

EstadoCliente estadoExemplo() {
    EstadoCliente e;
    e.tid = "G-TESTE";
    e.cid = "1234567890.1734000000";
    e.uid = "maria";
    e.sid = "1734000000";
    e.sr = "1920x1080";
    e.sd = "24-bits";
    e.uap = "Debian GNU/Linux 12";
    e.uapv = "6.1.0";
    e.geoid = "Estrela,SP,Brasil";
    e.url = "https://coleta.exemplo/g/collect";
    e.app.AppName = "Edumetra";
    e.app.AppVersion = "1.0.0.1";
    return e;
}

std::vector<std::string> nomes(const Parametros& p) {
    std::vector<std::string> r;
    for (const auto& [nome, valor] : p.itens()) r.push_back(nome);
    return r;
}

TEST(ParametrosDoRelato, CommonParametersInOrderThenTheReportsOwnThenExtras) {
    ContadorHits hits{0};
    const auto p =
        ParametrosDoRelato(estadoExemplo(), hits, 0, 1734000005,
                           FabricaRelatos::Event("clique", {"botao=Imprimir", "vazio="}));
    const std::vector<std::string> esperado{
        "v",  "tid", "cid", "uid", "ul",  "sr",  "uap", "uapv", "an",  "ds", "geoid",   "de",
        "sd", "gtm", "uaw", "_s",  "sid", "sct", "seg", "_ee",  "_ss", "en", "ep.botao"};
    EXPECT_EQ(nomes(p), esperado);  // the empty extra is left out
    EXPECT_EQ(
        p.texto().rfind("v=2&tid=G-TESTE&cid=1234567890.1734000000&uid=maria&ul=pt-br&sr=1920x1080"
                        "&uap=Debian GNU/Linux 12&uapv=6.1.0&an=Edumetra 1.0.0.1&ds=app"
                        "&geoid=Estrela,SP,Brasil",
                        0),
        0u)
        << p.texto();
    EXPECT_NE(p.texto().find("&de=UTF-8&sd=24-bits&gtm=3gna06&uaw=0&_s=1&sid=1734000000&sct=1&seg="
                             "1&_ee=1&_ss=1&en=clique"),
              std::string::npos);

    // Without a user id "uid" is left out; the counter goes on; a report in the same second
    // as the last one carries _ss=0.
    auto semUsuario = estadoExemplo();
    semUsuario.uid.clear();
    const auto q = ParametrosDoRelato(semUsuario, hits, 1734000005, 1734000005,
                                      FabricaRelatos::Exception("x", true));
    EXPECT_FALSE(q.texto().find("uid=") != std::string::npos);
    EXPECT_NE(q.texto().find("&seg=2&_ee=1&_ss=0&en=error&ep.description=x&ep.fatal=-1"),
              std::string::npos);
}

TEST(PreparaEnvio, NineHeadersInOrderAndNothingForMasterEmptyUserOrAForeignPlainAddress) {
    ContadorHits hits{0};
    auto estado = estadoExemplo();
    const auto parametros =
        ParametrosDoRelato(estado, hits, 0, 1, FabricaRelatos::PageView("TFrmX", "TFrmX"));
    const auto pedido = PreparaEnvio(estado, parametros);
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->url.rfind("https://coleta.exemplo/g/collect?v=2&", 0), 0u);
    const std::vector<std::string> cabecalhos{
        "authority: coleta.exemplo",
        "accept: */*",
        "accept-language: pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7",
        "content-length: 0",
        "sec-ch-ua: \"Edumetra\";v=\"1.0.0.1\"",
        "sec-ch-ua-mobile: ?0",
        std::string("sec-ch-ua-platform: \"") + NomeFamiliaSistema() + "\"",
        "sec-fetch-mode: no-cors",
        "sec-fetch-site: cross-site",
    };
    EXPECT_EQ(pedido->cabecalhos, cabecalhos);

    for (const char* usuario : {"MASTER", "  MASTER ", "", "   "}) {
        estado.uid = usuario;
        EXPECT_FALSE(PreparaEnvio(estado, parametros)) << "'" << usuario << "'";
    }
    estado.uid = "maria";
    estado.url = "http://coleta.exemplo/g/collect";  // the login would travel in the clear
    EXPECT_FALSE(PreparaEnvio(estado, parametros));
    estado.url = "http://127.0.0.1:8080/g/collect";
    EXPECT_TRUE(PreparaEnvio(estado, parametros));
}

}  // namespace
}  // namespace edumetra::telemetry
