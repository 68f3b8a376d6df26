#include "ui/PrincipalEnsino.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"
#include "ui/AplicacaoEnsino.h"

namespace edumetra::ui {
namespace {

class PrincipalEnsino : public ::testing::Test {
protected:
    PrincipalEnsino() {
        auto tr = banco.connection().begin();
        fixtures::insertCadcli(tr, {.clnt1 = "PREFEITURA MUNICIPAL DE ESTRELA"});
        tr.commit();
        banco.close();
        ambiente.pastaPrograma = core::comSeparadorFinal(banco.folder().string());
        ambiente.pastaIniDefinida = ambiente.pastaPrograma;
    }
    fixtures::TempDatabase banco{{.ano = 2024}};
    core::Ambiente ambiente;
};

TEST_F(PrincipalEnsino, TituloEBarraDeStatus) {
    qunsetenv("EDUMETRA_TEXTO_FABRICANTE");
    core::Tdm dm(ambiente);
    core::Sessao sessao;
    sessao.usuario = "MARIA";
    sessao.nomeExibido = "Maria Silva";
    dm.assumeSessao(sessao);
    TFrmPrincipalEnsino janela(dm);
    EXPECT_EQ(janela.windowTitle(), tituloAplicacao());
    EXPECT_EQ(janela.painelStatus(0)->text(), QString());
    EXPECT_EQ(janela.painelStatus(1)->text(), QStringLiteral("PREFEITURA MUNICIPAL DE ESTRELA"));
    EXPECT_EQ(janela.painelStatus(2)->text(), QStringLiteral("Usuário: Maria Silva"));
    EXPECT_EQ(janela.painelStatus(3)->text(),
              QStringLiteral("Versão: ") + QString::fromStdString(core::VersaoExe()));
    EXPECT_EQ(janela.painelStatus(4)->text(), QStringLiteral("Zelorin Sistemas"));
    EXPECT_EQ(janela.painelStatus(1)->width(), 300);
}

TEST_F(PrincipalEnsino, SemNomeExibidoMostraOUsuarioEOFabricanteDaConfiguracao) {
    qputenv("EDUMETRA_TEXTO_FABRICANTE", "Outra Casa de Software");
    core::Tdm dm(ambiente);
    core::Sessao sessao;
    sessao.usuario = "MARIA";
    dm.assumeSessao(sessao);
    TFrmPrincipalEnsino janela(dm);
    qunsetenv("EDUMETRA_TEXTO_FABRICANTE");
    EXPECT_EQ(janela.painelStatus(2)->text(), QStringLiteral("Usuário: MARIA"));
    EXPECT_EQ(janela.painelStatus(4)->text(), QStringLiteral("Outra Casa de Software"));
}

}  // namespace
}  // namespace edumetra::ui
