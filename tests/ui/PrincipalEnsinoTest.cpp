// The main window: caption, status bar, layout suffix, the statement list opened after the
// bank-account fix-up, and the close button.

#include "ui/PrincipalEnsino.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "InstalacaoUi.h"
#include "core/funcoes.h"
#include "ui/UAnexoimprime.h"

namespace edumetra::ui {
namespace {

using test::ProgramaUi;

// Once the bar is laid out: whether each panel shows its whole text (its tooltip).
bool paineisInteiros(const TFrmPrincipalEnsino& janela) {
    for (const int i : {1, 2, 3, 4, kPainelBase})
        if (janela.painelStatus(i)->text() != janela.painelStatus(i)->toolTip()) return false;
    return true;
}

class PrincipalEnsino : public ::testing::Test {
protected:
    ProgramaUi programa;
};

// The user's name: position 3, else the session's user name, else the login; a long entity
// name is elided in the middle with the whole name in the tooltip.
TEST(BarraDeStatus, NomeDoUsuarioEEntidadeLonga) {
    struct Caso {
        core::Sessao sessao;
        const char* esperado;
    } casos[] = {
        {{.login = "msilva", .usuario = "MARIA", .nomeExibido = "Maria Silva"}, "Maria Silva"},
        {{.login = "msilva", .usuario = "MARIA", .nomeExibido = " "}, "MARIA"},
        {{.login = "msilva"}, "msilva"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(nomeDoUsuario(caso.sessao), caso.esperado);

    ProgramaUi programa;
    const std::string longo =
        "PREFEITURA MUNICIPAL DA ESTÂNCIA TURÍSTICA DE SÃO JOSÉ DOS CAMPOS - ADM. DIRETA";
    programa.executa("UPDATE CADCLI SET CLNT1 = ?", {longo});
    TFrmPrincipalEnsino janela(programa.dm);
    janela.resize(900, 480);
    janela.show();
    const QLabel* entidade = janela.painelStatus(1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return entidade->text().startsWith(QStringLiteral("PREFEITURA")); }));
    EXPECT_TRUE(entidade->text().contains(QChar(0x2026))) << entidade->text().toStdString();
    EXPECT_TRUE(entidade->text().startsWith(QStringLiteral("PREFEITURA")));
    EXPECT_TRUE(entidade->text().endsWith(QStringLiteral("DIRETA")));
    EXPECT_LE(entidade->fontMetrics().horizontalAdvance(entidade->text()), entidade->width());
    EXPECT_EQ(entidade->toolTip(), QString::fromStdString(longo));
}

TEST_F(PrincipalEnsino, CaptionBarraDeStatusESufixo) {
    qunsetenv("EDUMETRA_TEXTO_FABRICANTE");
    core::Sessao sessao;
    sessao.usuario = "MARIA";
    sessao.nomeExibido = "Maria Silva";
    programa.dm.assumeSessao(sessao);
    TFrmPrincipalEnsino janela(programa.dm);
    janela.resize(1600, 800);
    janela.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paineisInteiros(janela); }));
    EXPECT_EQ(janela.windowTitle(), captionPrincipal(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(janela.painelStatus(0)->text(), QString());
    EXPECT_EQ(janela.painelStatus(1)->text(), QStringLiteral("PREFEITURA MUNICIPAL DE ESTRELA"));
    EXPECT_EQ(janela.painelStatus(2)->text(), QStringLiteral("Usuário: Maria Silva"));
    EXPECT_EQ(janela.painelStatus(3)->text(),
              QStringLiteral("Versão: ") + QString::fromStdString(core::VersaoExe()));
    EXPECT_EQ(janela.painelStatus(4)->text(), QStringLiteral("Zelorin Sistemas"));
    EXPECT_EQ(janela.painelStatus(0)->width(), 127);
    EXPECT_EQ(janela.painelStatus(3)->width(), 120);
    EXPECT_EQ(janela.painelStatus(kPainelBase)->text(),
              QStringLiteral("Exercício 2024 - Arquivo ") +
                  QString::fromStdString(programa.dm.DataBase()));
    EXPECT_EQ(janela.sufixoVersao(), QStringLiteral(" - Planilha - Versão 2024"));
    EXPECT_EQ(janela.btnAnexos->text(), QStringLiteral("&Demonstrativos"));
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("rgb(192, 220, 192)")));
    const QStringList menus{janela.menuBar()->actions().at(0)->text()};
    EXPECT_EQ(menus, QStringList{"     Configurações e Parâmetros    "});
}

// Where am I: the database named by its server and path, or as a file; on a wide screen the
// entity's and user's names are whole, and every panel has its whole text in the tooltip.
TEST_F(PrincipalEnsino, ExercicioBaseENomesInteirosNaTelaLarga) {
    EXPECT_EQ(textoExercicioEBase("2024", "srv01", "srv01:/dados/ARQ2024/NUVA2024.FDB"),
              QStringLiteral("Exercício 2024 - Servidor srv01, /dados/ARQ2024/NUVA2024.FDB"));
    EXPECT_EQ(
        textoExercicioEBase("2024", "srv01", "srv01/3051:D:\\NUVA\\ARQ2024\\NUVA2024.FDB"),
        QStringLiteral("Exercício 2024 - Servidor srv01/3051, D:\\NUVA\\ARQ2024\\NUVA2024.FDB"));
    EXPECT_EQ(textoExercicioEBase("2024", "", "C:\\NUVA\\ARQ2024\\NUVA2024.FDB"),
              QStringLiteral("Exercício 2024 - Arquivo C:\\NUVA\\ARQ2024\\NUVA2024.FDB"));

    const std::string longo =
        "PREFEITURA MUNICIPAL DA ESTÂNCIA TURÍSTICA DE SÃO JOSÉ DOS CAMPOS - ADM. DIRETA";
    programa.executa("UPDATE CADCLI SET CLNT1 = ?", {longo});
    programa.dm.assumeSessao({.usuario = "MARIA APARECIDA DOS SANTOS OLIVEIRA"});
    TFrmPrincipalEnsino janela(programa.dm);
    janela.resize(1920, 1000);
    janela.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paineisInteiros(janela); }));
    EXPECT_EQ(janela.painelStatus(1)->text(), QString::fromStdString(longo));
    EXPECT_EQ(janela.painelStatus(2)->text(),
              QStringLiteral("Usuário: MARIA APARECIDA DOS SANTOS OLIVEIRA"));
    for (const int i : {1, 2, kPainelBase})
        EXPECT_EQ(janela.painelStatus(i)->toolTip(), janela.painelStatus(i)->text());

    // Narrowed, the names are elided and stay whole in the tooltip.
    janela.resize(700, 500);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return janela.painelStatus(1)->text().contains(QChar(0x2026)); }));
    EXPECT_EQ(janela.painelStatus(1)->toolTip(), QString::fromStdString(longo));
}

TEST_F(PrincipalEnsino, CaptionComOArquivoDoPrograma) {
    const QString semArquivo =
        QString::fromStdString((programa.banco.folder() / "Edumetra2024.exe").string());
    EXPECT_EQ(captionPrincipal(semArquivo), QStringLiteral("Módulo de Ensino - {PCASP}"));
    // The running program's own file, whatever its name.
    const QString caption = captionPrincipal(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Módulo de Ensino - {PCASP} - Atualizado dia ")))
        << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" - Versão : ") +
                                 QString::fromStdString(core::VersaoExe())));
}

TEST_F(PrincipalEnsino, DemonstrativosAcertaContasEAbreARelacao) {
    {
        auto tr = programa.banco.connection().begin();
        fixtures::insertContaBancaria(tr,
                                      {.conta = "1000", .contaXml = "12345", .dvContaXml = "6"});
        tr.commit();
    }
    programa.lanca({.balco = "111110100", .debit = "5.00", .contaXml = "12345", .dvContaXml = "6"});
    TFrmPrincipalEnsino janela(programa.dm);
    janela.resize(1000, 700);
    janela.show();
    janela.btnAnexos->click();
    EXPECT_EQ(programa.usuario.esperasAbertas, 1);
    ASSERT_NE(FrmImprime, nullptr);
    ASSERT_EQ(janela.areaFilhas()->subWindowList().size(), 1);
    EXPECT_TRUE(janela.areaFilhas()->subWindowList().at(0)->isMaximized());
    auto tr = programa.banco.connection().begin();
    db::Statement st(tr, "SELECT CONTA FROM CONDIA_TCE");
    st.execute();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st[0].asText(), "1000");
    tr.commit();

    // Opening again replaces the list; nothing is left to repair (the preparation only looks).
    janela.btnAnexos->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(janela.areaFilhas()->subWindowList().size(), 1);

    // The close button closes the list first, then the main window.
    janela.SpeedButton1->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.areaFilhas()->subWindowList().isEmpty());
    EXPECT_EQ(FrmImprime, nullptr);
    EXPECT_TRUE(janela.isVisible());
    janela.SpeedButton1->click();
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(PrincipalEnsino, FalhaNoAcertoAvisaENaoAbreARelacao) {
    {
        auto tr = programa.banco.connection().begin();
        fixtures::insertContaBancaria(tr,
                                      {.conta = "1000", .contaXml = "12345", .dvContaXml = "6"});
        tr.commit();
    }
    programa.lanca({.balco = "111110100", .debit = "5.00", .contaXml = "12345", .dvContaXml = "6"});
    programa.banco.connection().executeScript(
        "CREATE EXCEPTION E_TESTE_RECUSA 'lancamento recusado';\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER T_TESTE_RECUSA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN\n"
        "  EXCEPTION E_TESTE_RECUSA;\n"
        "END^\n"
        "SET TERM ; ^\n");
    TFrmPrincipalEnsino janela(programa.dm);
    janela.show();
    janela.btnAnexos->click();
    ASSERT_EQ(programa.usuario.mensagens.size(), 1u);
    EXPECT_NE(programa.usuario.mensagens[0].find("lancamento recusado"), std::string::npos)
        << programa.usuario.mensagens[0];
    EXPECT_TRUE(janela.areaFilhas()->subWindowList().isEmpty());
    EXPECT_EQ(FrmImprime, nullptr);
}

TEST_F(PrincipalEnsino, AcaoDeAssinaturasFicaNoModuloDeDados) {
    TFrmPrincipalEnsino janela(programa.dm);
    std::vector<std::string> entidades;
    definirDialogoAssinaturas([&](QWidget* pai, const std::string& codigo) {
        EXPECT_EQ(pai, &janela);
        entidades.push_back(codigo);
    });
    ASSERT_TRUE(programa.dm.AcDefineAssina);
    programa.dm.AcDefineAssina("7");
    janela.AcDefineAssina->trigger();
    EXPECT_EQ(entidades, (std::vector<std::string>{"7", ""}));
    definirDialogoAssinaturas({});
}

}  // namespace
}  // namespace edumetra::ui
