#include "core/Sessao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "core/ErroUsuario.h"

namespace edumetra::core {
namespace {

// Sets the host's variables for one test and removes them afterwards.
class VariaveisDoHost {
public:
    VariaveisDoHost() {
        setenv("NUVA_CODIGO", "0042", 1);
        setenv("NUVA_LOGIN", "ana.silva", 1);
        setenv("NUVA_USUARIO", "ANA SILVA", 1);
        setenv("NUVA_DB", "3", 1);
    }
    ~VariaveisDoHost() {
        for (const char* nome : {"NUVA_CODIGO", "NUVA_LOGIN", "NUVA_USUARIO", "NUVA_DB"})
            unsetenv(nome);
    }
};

TEST(SessaoDoHost, VariaveisEPosicoesDaLinhaDeComando) {
    VariaveisDoHost host;
    const char* argv[] = {"/opt/edumetra/edumetra", "HOST", "ANA%20SILVA%20%2", "Ana Silva"};
    const auto sessao = sessaoDoHost(4, argv);
    EXPECT_EQ(sessao.codigo, "0042");
    EXPECT_EQ(sessao.login, "ana.silva");
    EXPECT_EQ(sessao.usuario, "ANA SILVA");
    EXPECT_EQ(sessao.particao, "3");
    EXPECT_EQ(sessao.codigoPermissao, "ANA SILVA %2");
    EXPECT_EQ(sessao.nomeExibido, "Ana Silva");
}

TEST(SessaoDoHost, PosicoesQueFaltamFicamVazias) {
    const char* argv[] = {"/opt/edumetra/edumetra", "HOST", "ANA"};
    for (int argc : {0, 1, 2, 3}) {
        const auto sessao = sessaoDoHost(argc, argv);
        EXPECT_EQ(sessao.codigoPermissao, argc == 3 ? "ANA" : "") << argc;
        EXPECT_EQ(sessao.nomeExibido, "") << argc;
        EXPECT_EQ(sessao.codigo, "");
        EXPECT_EQ(sessao.particao, "");
    }
    EXPECT_EQ(sessaoDoHost(0, nullptr).nomeExibido, "");
}

TEST(ParticaoDaSessao, BrancoNumeroOuErro) {
    struct Caso {
        const char* texto;
        std::optional<int> particao;
    };
    for (const Caso& c : std::vector<Caso>{{"", std::nullopt},
                                           {"   ", std::nullopt},
                                           {"3", 3},
                                           {" 12 ", 12},
                                           {"0", 0},
                                           {"-1", -1}}) {
        Sessao s;
        s.particao = c.texto;
        EXPECT_EQ(particaoDaSessao(s), c.particao) << c.texto;
    }
    for (const char* invalida : {"x", "3a", "1.5", "99999999999", "+-3"}) {
        Sessao s;
        s.particao = invalida;
        try {
            particaoDaSessao(s);
            ADD_FAILURE() << invalida << " aceita";
        } catch (const ErroUsuario& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Partição inválida recebida do sistema: ") + invalida);
        }
    }
}

}  // namespace
}  // namespace edumetra::core
