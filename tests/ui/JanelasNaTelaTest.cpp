// Every window fits a 1366×768 screen with the interface enlarged 1.5× (QT_SCALE_FACTOR=1.5,
// a logical screen of 911×512): no button, check box or tool-bar action lies outside the
// screen, outside its window, or hidden behind a tool bar's "»". Runs on the offscreen screen
// of tela-1366x768.json, which the runner of test_ui_tela sets up; skipped on any other screen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "InstalacaoUi.h"
#include "diagnostics/Diagnostico.h"
#include "insight/Detalhamento.h"
#include "ui/JanelaDetalhamento.h"
#include "ui/JanelaVisualizacao.h"
#include "ui/PainelMinimos.h"
#include "ui/PrincipalEnsino.h"
#include "ui/UAguardeVista.h"
#include "ui/UAnexoimprime.h"
#include "ui/UDefineAssina.h"
#include "ui/UParametros.h"
#include "ui/UQuadroGeral.h"
#include "ui/VerificaInstalacao.h"

namespace edumetra::ui {
namespace {

bool telaPequena() {
    // 1366 / 1.5 is 910.67, rounded to 911, and 768 / 1.5 is 512. With no screen at all the result
    // is false, so the tests are skipped.
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela && tela->size() == QSize(911, 512);
}

// Identifies a widget in a failure message by class, caption and object name; the caption stays
// empty for anything that is not a button.
QString nome(const QWidget* w) {
    QString texto;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texto = b->text();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(w->metaObject()->className(), texto, w->objectName());
}

// A control inside a scroll area is reached by scrolling: the area itself must be shown. (The
// frame's child-window area does not scroll.)
const QWidget* alcancavel(const QWidget* w, const QWidget* janela) {
    const QWidget* alvo = w;
    // Climbs to the window and lets each scroll area found replace the previous one, so the
    // outermost is returned, or the control itself when there is none. QMdiArea does not derive
    // from QScrollArea, so controls in child windows are still measured themselves.
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p)) alvo = p;
    return alvo;
}

// Screen coordinates, so that controls at different depths can be compared with one another and
// with the screen.
QRect global(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// What the user of `janela` cannot reach, one line each.
std::string foraDoAlcance(QWidget& janela) {
    QStringList fora;
    const QRect tela = janela.screen()->availableGeometry();
    const QRect area = global(&janela);
    for (const QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        // Controls hidden on purpose are skipped. So is Qt's own "»" button, which the tool-bar
        // loop below examines.
        if (!b->isVisibleTo(&janela) || b->objectName() == QLatin1String("qt_toolbar_ext_button"))
            continue;
        const QRect r = global(alcancavel(b, &janela));
        // The whole rectangle must lie inside both the screen and the window; a partly cut button
        // is reported too.
        if (!tela.contains(r) || !area.contains(r))
            fora << nome(b) + QStringLiteral(" em %1,%2 %3×%4")
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(r.width())
                                  .arg(r.height());
    }
    for (const QToolBar* barra : janela.findChildren<QToolBar*>()) {
        // Qt shows this button on a tool bar when some of its actions do not fit, so a visible one
        // means that actions are hidden.
        const auto* extensao = barra->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        if (extensao && extensao->isVisible())
            fora << QStringLiteral("ações atrás de » em ") + barra->objectName();
    }
    // An empty result means that everything can be reached. Comparing it with "" makes a failed
    // test print the list of controls.
    return fora.join(QLatin1Char('\n')).toStdString();
}

void mostra(QWidget& janela) {
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QApplication::processEvents();
}

class JanelasNaTela : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, although programa has already been
        // built as a member of the fixture.
        if (!telaPequena()) GTEST_SKIP() << "needs the 1366x768 screen at 1.5x (test_ui_tela)";
    }
    test::ProgramaUi programa;
};

TEST_F(JanelasNaTela, JanelaPrincipalComARelacaoEOPainel) {
    TFrmPrincipalEnsino janela(programa.dm);
    janela.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.btnAnexos->click();
    // The list opens through the event loop, so the test waits until the shared pointer is set and
    // the window is visible before measuring.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrmImprime && FrmImprime->isVisible(); }));
    QApplication::processEvents();
    EXPECT_EQ(foraDoAlcance(janela), "");

    programa.lanca(
        {.balco = "621200000", .codre = "11125001", .credi = "10.00", .datae = {2024, 3, 15}});
    janela.btnPainel->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return test::descendente<JanelaPainelMinimos>(janela) != nullptr; }));
    // Finding the panel shows only that it exists; this pass lets its pending layout and show
    // events run before the second measurement, which covers the list and the panel together.
    QApplication::processEvents();
    EXPECT_EQ(foraDoAlcance(janela), "");
}

TEST_F(JanelasNaTela, DialogosDoPeriodoDoQuadro2EDasAssinaturas) {
    TFrmQuadroGeral periodo(programa.dm, QStringLiteral(" - Planilha - Versão 2024"));
    periodo.Tag = 2;
    mostra(periodo);
    EXPECT_EQ(foraDoAlcance(periodo), "");

    TfrmParamentros parametros(programa.ambiente);
    mostra(parametros);
    EXPECT_EQ(foraDoAlcance(parametros), "");

    TFDefineAssina assinaturas(programa.dm);
    mostra(assinaturas);
    EXPECT_EQ(foraDoAlcance(assinaturas), "");
    EXPECT_LT(assinaturas.minimumWidth(), 911);  // it can be made narrower
}

TEST_F(JanelasNaTela, VisualizacaoEsperaVerificacaoEDetalhamento) {
    report::Document documento;
    documento.page.paperWidth = 297;
    documento.page.paperHeight = 210;
    // Two blank pages are enough, because the test measures the window's controls and not what is
    // printed.
    documento.pages.resize(2);
    JanelaVisualizacao previa(documento, QStringLiteral("QUADRO 1 - RECEITAS DE IMPOSTOS"));
    mostra(previa);
    EXPECT_EQ(foraDoAlcance(previa), "");

    TfrmAguardeVista espera;
    // Set before the window is shown, so any control that depends on a cancel action is part of
    // the measurement.
    espera.defineCancelar([] {});
    mostra(espera);
    EXPECT_EQ(foraDoAlcance(espera), "");

    diagnostics::Diagnostico diagnostico;
    diagnostico.ok("NUVA.INI", "lido");
    JanelaVerificaInstalacao verificacao(diagnostico);
    mostra(verificacao);
    EXPECT_EQ(foraDoAlcance(verificacao), "");

    // An empty result is enough here, since only the position of the controls matters.
    JanelaDetalhamento detalhe(insight::Detalhamento{}, QStringLiteral("QUADRO 1 - linha 4"),
                               {2024, 1, 1}, {2024, 3, 31}, "Prefeitura");
    mostra(detalhe);
    EXPECT_EQ(foraDoAlcance(detalhe), "");
}

}  // namespace
}  // namespace edumetra::ui
