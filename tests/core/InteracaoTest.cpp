#include "core/Interacao.h"

#include <gtest/gtest.h>

#include "core/funcoes.h"
#include "support/Instalacao.h"
#include "support/InteracaoGravada.h"

namespace edumetra::core {
namespace {

TEST(UsaDialogoHtml, SoHtmlComBotaoOK) {
    struct Caso {
        const char* texto;
        Botoes botoes;
        bool html;
    } const casos[] = {
        {"Atenção!\r\nLinha um\r\nLinha dois", OK, false},
        {"<p>Publicar?</p>", Sim | Nao, false},
        {"<p>Publicado.</p>", OK, true},
        {"Linha<br/>outra", OK, true},
        {"<b>sem fechamento", OK, false},
        {"a </ b", OK, true},  // "<" and "</" are all the rule asks for
        {"<p>Publicado.</p>", OK | Cancelar, false},
        {"texto com / e </ mas", Nenhum, false},
    };
    for (const auto& c : casos) EXPECT_EQ(usaDialogoHtml(c.texto, c.botoes), c.html) << c.texto;
}

TEST(InteracaoConsole, RespondeSemPerguntarAoUsuario) {
    InteracaoConsole console;
    testing::internal::CaptureStderr();
    EXPECT_EQ(console.mensagem("<p>Relatório <b>publicado</b>.</p><br>Fim &amp; até",
                               TipoMensagem::Informacao, OK),
              OK);
    EXPECT_EQ(console.mensagem("Publicar?", TipoMensagem::Confirmacao, Sim | Nao), Nao);
    EXPECT_EQ(console.mensagem("Repetir?", TipoMensagem::Erro, Abortar | Repetir), Abortar);
    EXPECT_FALSE(console.pergunta("Definir Assinaturas?", "Linha um\nLinha dois\n\nTrês", true));
    EXPECT_NE(console.mostraEspera(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Relatório publicado. Fim & até\n"
              "Publicar?\n"
              "Repetir?\n"
              "Definir Assinaturas?: Linha um Linha dois Três\n");
}

TEST(Mensagem, UsaAInteracaoInstalada) {
    {
        fixtures::InteracaoGravada gravada;
        EXPECT_EQ(&interacao(), &gravada);
        EXPECT_EQ(Mensagem("Salvo com Sucesso!", TipoMensagem::Informacao, OK), OK);
        EXPECT_EQ(gravada.mensagens, std::vector<std::string>{"Salvo com Sucesso!"});
    }
    EXPECT_NE(dynamic_cast<InteracaoConsole*>(&interacao()), nullptr);
}

}  // namespace
}  // namespace edumetra::core
