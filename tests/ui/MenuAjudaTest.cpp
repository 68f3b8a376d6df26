// The "Ajuda" menu: the installation check's window on the program's own installation, the
// "Sobre" box's text, and "edumetra --version" without a display.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>

#include "core/funcoes.h"
#include "platform/db/Services.h"
#include "ui/InstalacaoUi.h"
#include "ui/PrincipalEnsino.h"
#include "ui/Sobre.h"
#include "ui/VerificaInstalacao.h"

namespace edumetra::ui {
namespace {

using test::ProgramaUi;

// The action is found by its object name and triggered as the menu would do it. The ASSERT checks
// stop the test before a null action or window is dereferenced.
TEST(MenuAjuda, VerificarInstalacaoMostraORelatorioDaInstalacaoEmUso) {
    ProgramaUi programa;
    TFrmPrincipalEnsino janela(programa.dm);
    auto* acao = janela.findChild<QAction*>(QStringLiteral("AcVerificaInstalacao"));
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->text(), QStringLiteral("&Verificar instalação"));
    acao->trigger();
    auto* verificacao = test::descendente<JanelaVerificaInstalacao>(janela);
    ASSERT_NE(verificacao, nullptr);
    const auto texto = verificacao->relatorio->toPlainText();
    // The padding is part of the match: the status fills nine columns, "ok" plus seven spaces here
    // and "AVISO" plus four spaces below.
    EXPECT_TRUE(texto.contains(QStringLiteral("ok       Base de dados: ") +
                               QString::fromStdString(programa.dm.DataBase())))
        << texto.toStdString();
    // The test installation has no cipher key and the host gave no user code: warnings only.
    EXPECT_TRUE(texto.contains(QStringLiteral("AVISO    Chave de cifra:"))) << texto.toStdString();
    // The warning about the cipher key leaves the verdict favourable, so a warning must not count
    // as an impediment.
    EXPECT_EQ(verificacao->resultado->text(),
              QStringLiteral("Nada impede a impressão dos Quadros."));
    verificacao->close();
}

TEST(MenuAjuda, SobreDizVersaoCompilacaoFirebirdEBase) {
    ProgramaUi programa;
    const auto texto = textoSobre(programa.dm).toStdString();
    // Label and value are searched as one string, so a right value under another label fails.
    EXPECT_NE(texto.find("Versão: " + core::VersaoExe()), std::string::npos) << texto;
    EXPECT_NE(texto.find("Compilado em: "), std::string::npos) << texto;
    EXPECT_NE(texto.find("Cliente Firebird: " + db::clientVersion()), std::string::npos) << texto;
    // Ties the test to a server that reports major version 3; the minor version is free.
    EXPECT_NE(texto.find("Servidor Firebird: 3."), std::string::npos) << texto;
    EXPECT_NE(texto.find("Base de dados: " + programa.dm.DataBase()), std::string::npos) << texto;
    TFrmPrincipalEnsino janela(programa.dm);
    EXPECT_NE(janela.findChild<QAction*>(QStringLiteral("AcSobre")), nullptr);
}

TEST(MenuAjuda, VersaoNaLinhaDeComandoSemTela) {
    QProcess processo;
    // The child process gets a copy of the environment without the two display variables, while
    // the test process keeps its own.
    auto ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
    ambiente.remove(QStringLiteral("DISPLAY"));
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(EDUMETRA_EXE), {QStringLiteral("--version")});
    // The exit code and the output are meaningful after the process has ended, hence ASSERT; the
    // limit is 60000 ms, one minute.
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0);
    // Full equality: one extra line on standard output fails the test.
    EXPECT_EQ(QString::fromUtf8(processo.readAllStandardOutput()),
              QStringLiteral("edumetra %1\n").arg(QString::fromStdString(core::VersaoExe())));
}

}  // namespace
}  // namespace edumetra::ui
