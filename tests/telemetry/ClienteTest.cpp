// The client against a local receiver: what arrives, what never leaves the machine, the
// keys it keeps in NUVA.INI, and that the calling thread never waits for the network.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/IniFile.h"
#include "support/ReceptorHttp.h"
#include "support/TempDatabase.h"
#include "telemetry/AnalyticsPrograma.h"
#include "telemetry/ConfiguracaoAnalytics.h"
#include "telemetry/GA.Core.GoogleAnalytics.h"

namespace edumetra::telemetry {
namespace {

using std::chrono::milliseconds;

DadosCriacao dadosTeste(const std::string& endereco) {
    DadosCriacao d;
    d.endereco = endereco;
    d.cidade = "São Paulo";
    d.estado = "SP";
    d.pais = "Brasil";
    d.resolucao = "1920x1080";
    d.profundidade = "24-bits";
    d.plataforma = {"Debian GNU/Linux 12", "6.1.0"};
    d.tempoLimite = milliseconds(3000);
    return d;
}

// One client per test, released (waiting for its threads) at the end.
struct ClienteDoTeste {
    ClienteDoTeste(const std::string& endereco, const std::string& usuario)
        : cliente(TGoogleAnalytics::New("G-TESTE", usuario, dadosTeste(endereco))) {
        cliente->AppInfo().AppName = "Edumetra";
        cliente->AppInfo().AppVersion = "1.0.0.1";
    }
    ~ClienteDoTeste() {
        cliente.reset();
        TGoogleAnalytics::Libera();
    }
    IGoogleAnalytics::Ptr cliente;
};

TEST(GoogleAnalytics, TwoPageViewsArriveWithTheirFormsAndCountersOneAndTwo) {
    fixtures::ReceptorHttp receptor;
    {
        ClienteDoTeste c(receptor.endereco() + "/", "maria");
        c.cliente->PageView("TFrmPrincipalEnsino", "TFrmPrincipalEnsino")
            ->PageView("TFrmImprime", "TFrmImprime");
        ASSERT_EQ(receptor.aguarda(2), 2u);
    }
    const auto pedidos = receptor.pedidos();
    std::set<std::string> paginas, contadores;
    for (const auto& p : pedidos) {
        EXPECT_EQ(p.metodo, "GET");
        EXPECT_EQ(p.caminho(), "/g/collect");
        EXPECT_EQ(p.parametro("en"), "page_view");
        EXPECT_EQ(p.parametro("dl"), p.parametro("dt"));
        paginas.insert(p.parametro("dl"));
        contadores.insert(p.parametro("seg"));
        EXPECT_EQ(p.parametro("tid"), "G-TESTE");
        EXPECT_EQ(p.parametro("uid"), "maria");
        EXPECT_EQ(p.parametro("uap"), "Debian%20GNU/Linux%2012");
        EXPECT_EQ(p.parametro("geoid"), "S%C3%A3o%20Paulo,SP,Brasil");
        EXPECT_EQ(p.parametro("an"), "Edumetra%201.0.0.1");
        EXPECT_EQ(p.parametro("sr"), "1920x1080");
        EXPECT_EQ(p.parametro("sid"), p.parametro("cid").substr(11));
        // The nine headers, in order, among those the HTTP library adds itself (Host).
        std::vector<std::string> nomes;
        for (const auto& [nome, valor] : p.cabecalhos)
            if (nome != "host") nomes.push_back(nome);
        const std::vector<std::string> esperados{
            "authority",          "accept",         "accept-language",
            "content-length",     "sec-ch-ua",      "sec-ch-ua-mobile",
            "sec-ch-ua-platform", "sec-fetch-mode", "sec-fetch-site"};
        EXPECT_EQ(nomes, esperados);
        EXPECT_EQ(p.cabecalhos.front().second,
                  "127.0.0.1:" + std::to_string(receptor.porta()));  // host
    }
    EXPECT_EQ(paginas, (std::set<std::string>{"TFrmPrincipalEnsino", "TFrmImprime"}));
    EXPECT_EQ(contadores, (std::set<std::string>{"1", "2"}));
}

TEST(GoogleAnalytics, NothingLeavesForMasterOrAnEmptyLoginAndNoIdRaises) {
    fixtures::ReceptorHttp receptor;
    for (const char* usuario : {"MASTER", ""}) {
        ClienteDoTeste c(receptor.endereco(), usuario);
        c.cliente->PageView("TFrmImprime", "TFrmImprime");
    }  // released: its threads have finished
    EXPECT_EQ(receptor.aguarda(1, milliseconds(300)), 0u);

    ClienteDoTeste c(receptor.endereco(), "maria");
    c.cliente->GooglePropertyID("");
    try {
        c.cliente->PageView("TFrmImprime", "TFrmImprime");
        FAIL() << "no error without a measurement id";
    } catch (const ErroAnalytics& e) {
        EXPECT_STREQ(e.what(), "Google Property ID \"TID\" não informado!");
    }
}

TEST(GoogleAnalytics, EndSessionMakesTheNextReportStartASessionAgain) {
    fixtures::ReceptorHttp receptor;
    {
        ClienteDoTeste c(receptor.endereco(), "maria");
        c.cliente->PageView("A", "A");
        ASSERT_EQ(receptor.aguarda(1), 1u);
        c.cliente->EndSession();
        ASSERT_EQ(receptor.aguarda(2), 2u);
        c.cliente->PageView("B", "B");
        ASSERT_EQ(receptor.aguarda(3), 3u);
    }
    for (const auto& p : receptor.pedidos()) {
        if (p.parametro("dl") == "A" || p.parametro("dl") == "B") {
            EXPECT_EQ(p.parametro("_ss"), "1") << p.alvo;
        } else {
            EXPECT_EQ(p.parametro("en"), "session_end");
        }
    }
}

TEST(GoogleAnalytics, AReceiverThatNeverAnswersDoesNotHoldTheCallingThread) {
    fixtures::ReceptorHttp receptor(/*segura=*/true, std::chrono::seconds(5));
    ClienteDoTeste c(receptor.endereco(), "maria");
    const auto inicio = std::chrono::steady_clock::now();
    c.cliente->PageView("TFrmImprime", "TFrmImprime");
    const auto gasto = std::chrono::steady_clock::now() - inicio;
    // The request reaches the receiver, which holds it unanswered: the call above had
    // already returned.
    ASSERT_EQ(receptor.aguarda(1), 1u);
    EXPECT_FALSE(receptor.respondeu());
    std::cout << "PageView on the calling thread: "
              << std::chrono::duration_cast<std::chrono::microseconds>(gasto).count() << " us\n";
    receptor.liberar();
}

class ArquivoIni : public ::testing::Test {
protected:
    std::filesystem::path pasta = fixtures::makeTempFolder();
    std::filesystem::path ini = pasta / "NUVA.INI";
    ~ArquivoIni() override {
        std::error_code e;
        std::filesystem::remove_all(pasta, e);
    }
};

TEST_F(ArquivoIni, FirstRunWritesThePlacesAndALaterRunReadsThemUnchanged) {
    std::ofstream(ini, std::ios::binary) << "[NUVA]\r\nAno=2024\r\n";
    const auto primeira = LerGeografia(ini, [] {
        return std::pair<std::string, std::string>{"Estrela", "RS"};
    });
    EXPECT_TRUE(primeira.primeiraAbertura);
    EXPECT_EQ(primeira.cidade, "Estrela");
    const auto arquivo = core::IniFile::load(ini);
    EXPECT_EQ(arquivo.read("analytics", "cidade"), "Estrela");
    EXPECT_EQ(arquivo.read("analytics", "estado"), "RS");
    EXPECT_EQ(arquivo.read("analytics", "pais"), "Brasil");
    EXPECT_EQ(arquivo.read("analytics", "first_open"), "N");
    EXPECT_EQ(arquivo.read("NUVA", "Ano"), "2024");

    bool perguntou = false;
    const auto depois = LerGeografia(ini, [&] {
        perguntou = true;
        return std::pair<std::string, std::string>{"Outra", "SC"};
    });
    EXPECT_FALSE(depois.primeiraAbertura);
    EXPECT_FALSE(perguntou);
    EXPECT_EQ(depois.cidade, "Estrela");
    EXPECT_EQ(depois.estado, "RS");
    EXPECT_EQ(depois.pais, "Brasil");

    auto marcado = core::IniFile::load(ini);
    marcado.write("analytics", "first_open", "S");
    marcado.save();
    EXPECT_TRUE(LerGeografia(ini, {}).primeiraAbertura);
}

TEST_F(ArquivoIni, WithoutAMeasurementIdNothingIsCreatedSentOrWritten) {
    fixtures::ReceptorHttp receptor;
    std::ofstream(ini, std::ios::binary)
        << "[analytics]\r\nendereco=" << receptor.endereco() << "\r\n";
    const auto antes = core::IniFile::load(ini).bytes();
    ::unsetenv("EDUMETRA_ANALYTICS_ID");
    const auto contexto = [&] {
        ContextoPrograma c;
        c.arquivoIni = ini;
        c.login = "maria";
        return c;
    };
    RelataPaginaFormulario("TFrmImprime", contexto);
    EXPECT_FALSE(TGoogleAnalytics::Existe());
    EXPECT_EQ(core::IniFile::load(ini).bytes(), antes);

    // The environment turns it on; the wait window is never reported.
    ::setenv("EDUMETRA_ANALYTICS_ID", "G-AMBIENTE", 1);
    RelataPaginaFormulario("TfrmAguardeVista", contexto);
    EXPECT_FALSE(TGoogleAnalytics::Existe());
    RelataPaginaFormulario("TFrmImprime", contexto);
    ::unsetenv("EDUMETRA_ANALYTICS_ID");
    ASSERT_EQ(receptor.aguarda(1), 1u);
    TGoogleAnalytics::Libera();
    const auto p = receptor.pedidos().front();
    EXPECT_EQ(p.parametro("tid"), "G-AMBIENTE");
    EXPECT_EQ(p.parametro("an").rfind("Edumetra%20", 0), 0u);
    EXPECT_EQ(core::IniFile::load(ini).read("analytics", "first_open"), "N");
}

}  // namespace
}  // namespace edumetra::telemetry
