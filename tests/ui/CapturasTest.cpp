// Pictures of the main window with the statement list open, the period dialog, the preview
// with its page navigation and the wait window, for the documentation. Runs only when
// EDUMETRA_DIR_CAPTURAS names the folder to write to.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>

#include "InstalacaoUi.h"
#include "db/demo/Demo.h"
#include "platform/report/Layout.h"
#include "reports/uDm_QuadroEnsino3.h"
#include "ui/InteracaoQt.h"
#include "ui/JanelaVisualizacao.h"
#include "ui/PrincipalEnsino.h"
#include "ui/PublicaTodos.h"
#include "ui/UAguardeVista.h"
#include "ui/UAnexoimprime.h"
#include "ui/UQuadroGeral.h"

namespace edumetra::ui {
namespace {

TEST(Capturas, JanelaPrincipalEDialogoDoPeriodo) {
    const QString pasta = qEnvironmentVariable("EDUMETRA_DIR_CAPTURAS");
    if (pasta.isEmpty()) GTEST_SKIP() << "EDUMETRA_DIR_CAPTURAS not set";
    test::ProgramaUi programa;
    core::Sessao sessao;
    sessao.nomeExibido = "Maria Silva";
    programa.dm.assumeSessao(sessao);
    TFrmPrincipalEnsino janela(programa.dm);
    janela.resize(1280, 720);
    janela.show();
    janela.btnAnexos->click();
    ASSERT_NE(FrmImprime, nullptr);
    FrmImprime->ListView1->topLevelItem(0)->setSelected(true);
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(QDir(pasta).filePath("main-window.png")));

    TFrmQuadroGeral dialogo(programa.dm, janela.sufixoVersao());
    dialogo.Tag = 2;
    dialogo.show();
    dialogo.cbMesRef->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(dialogo.grab().save(QDir(pasta).filePath("period-dialog.png")));
}

// Quadro 3 of the demo municipality in the preview, on its second page and with its find bar,
// and the wait window showing the step of a computation.
TEST(Capturas, VisualizacaoEJanelaDeEspera) {
    const QString pasta = qEnvironmentVariable("EDUMETRA_DIR_CAPTURAS");
    if (pasta.isEmpty()) GTEST_SKIP() << "EDUMETRA_DIR_CAPTURAS not set";
    QTemporaryDir instalacao;
    demo::generate({.dir = instalacao.path().toStdString(), .lancamentos = 5000});
    core::Ambiente ambiente;
    ambiente.pastaPrograma = core::comSeparadorFinal(instalacao.path().toStdString());
    ambiente.pastaIniDefinida = ambiente.pastaPrograma;
    fixtures::InteracaoGravada usuario;
    core::Tdm dm(ambiente);
    core::definirDm(&dm);
    reports::TdmQuadroEnsino3 modulo(dm.DataBase(), ambiente);
    auto gravacao = std::make_unique<reports::SaidaGravacao>();
    reports::SaidaGravacao* saida = gravacao.get();
    modulo.DefineSaida(std::move(gravacao));
    ASSERT_TRUE(modulo.imprime("01/01/2024", "31/03/2024", {2024, 1, 1}, {2024, 3, 31}, true, ""));
    core::definirDm(nullptr);

    ui::JanelaVisualizacao janela(saida->documento(), QStringLiteral("QUADRO 3"));
    janela.setWindowState(Qt::WindowNoState);
    janela.resize(1280, 720);
    janela.show();
    QApplication::processEvents();
    janela.irParaPagina(2);
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(QDir(pasta).filePath("preview.png")));

    // The find bar (Ctrl+F) on an occurrence, outlined on its page.
    janela.acaoLocalizar->trigger();
    janela.caixaBusca->setText(QStringLiteral("FUNDEB"));
    janela.localiza(janela.caixaBusca->text());
    ASSERT_GT(janela.totalOcorrencias(), 1);
    janela.mostraOcorrencia(1);
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(QDir(pasta).filePath("preview-find.png")));

    TfrmAguardeVista espera;
    espera.Lmens1->setText(QStringLiteral("QUADRO 3 - calculando"));
    espera.show();
    QApplication::processEvents();
    ASSERT_TRUE(espera.grab().save(QDir(pasta).filePath("wait-window.png")));
}

// The summary "Publicar todos" shows after a quarter's batch, as its box.
TEST(Capturas, ResumoDaPublicacaoDoLote) {
    const QString pasta = qEnvironmentVariable("EDUMETRA_DIR_CAPTURAS");
    if (pasta.isEmpty()) GTEST_SKIP() << "EDUMETRA_DIR_CAPTURAS not set";
    ResumoPublicacao resumo;
    resumo.publicados = {"QUADRO 1", "QUADRO 2", "QUADRO 3", "QUADRO 4",
                         "QUADRO 5", "QUADRO 6", "QUADRO 7"};
    resumo.substituidos = {"QUADRO 8"};
    resumo.naoPublicados = {{"QUADRO 5.1", "não impresso: o diário só foi lançado até 28/02/2024"}};
    auto caixa = caixaMensagem(textoResumo(resumo, "1 - Janeiro - Fevereiro - Março", "2024"),
                               core::TipoMensagem::Aviso, core::Botao::OK);
    caixa->show();
    QApplication::processEvents();
    ASSERT_TRUE(caixa->grab().save(QDir(pasta).filePath("batch-publication.png")));
}

}  // namespace
}  // namespace edumetra::ui
