// Pictures of the main window with the statement list open and of the period dialog, for
// the documentation. Runs only when EDUMETRA_DIR_CAPTURAS names the folder to write to.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QToolButton>

#include "InstalacaoUi.h"
#include "ui/PrincipalEnsino.h"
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

}  // namespace
}  // namespace edumetra::ui
