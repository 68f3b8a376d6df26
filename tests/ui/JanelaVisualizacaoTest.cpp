// The preview window: it opens at page 1, navigates with its buttons, the page box and the
// keys, shows one thumbnail per row, and saves the PDF where it says.

#include "ui/JanelaVisualizacao.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <set>

namespace edumetra::ui {
namespace {

// A landscape A4 document of `paginas` pages, each with its number written on it.
report::Document documento(int paginas) {
    // The paper size is in millimetres. The label on each page has no origin set, so the
    // double-click test can use it as text that is not a value, and its word "Página" gives the
    // find test exactly one match per page.
    report::Document d;
    d.page.paperWidth = 297;
    d.page.paperHeight = 210;
    for (int i = 0; i < paginas; ++i) {
        report::DrawItem texto;
        texto.box = QRectF(20, 20, 100, 10);
        // Pages are numbered from 1 while the index starts at 0, so i = 0 writes "Página 1".
        texto.lines = {QStringLiteral("Página %1").arg(i + 1)};
        d.pages.push_back(report::Page{.items = {texto}});
    }
    return d;
}

// Shows the window and waits until it is on screen and the preview has re-fitted its pages to
// its size (the work each resize defers to the event loop done).
void mostraMaximizada(JanelaVisualizacao& janela) {
    janela.show();
    janela.activateWindow();
    // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
    // goes on. The macro also requires the function to return void.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // The first pass handles the resize and the second runs what that handling posted, so page
    // positions are settled before a test converts coordinates.
    QApplication::processEvents();
    QApplication::processEvents();
}

TEST(JanelaVisualizacao, ModalMaximizadaComUmaMiniaturaPorPagina) {
    // Declared before the window and therefore destroyed after it, which keeps the document valid
    // for the window's whole life. The other tests keep this order too.
    const report::Document doc = documento(2);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 1 - RECEITAS DE IMPOSTOS"));
    // The window is not shown in this test, so modality, maximized state and thumbnails must
    // already be in place after construction.
    EXPECT_EQ(janela.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(janela.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(janela.miniaturas()->count(), 2);
}

TEST(JanelaVisualizacao, AbreNaPrimeiraPaginaENavega) {
    const report::Document doc = documento(3);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 3"));
    mostraMaximizada(janela);
    EXPECT_EQ(janela.paginaAtual(), 1);
    EXPECT_EQ(janela.caixaPagina->text(), QStringLiteral("1"));
    EXPECT_FALSE(janela.acaoPrimeira->isEnabled());
    EXPECT_FALSE(janela.acaoAnterior->isEnabled());
    EXPECT_TRUE(janela.acaoProxima->isEnabled());

    // The steps share one window and each starts from the page the previous one left, so their
    // order matters. For example, "próxima" goes from 1 to 2, "última" to 3, and the next
    // "próxima" must stay at 3. A step added in the middle changes the starting point of those
    // after it.
    struct Passo {
        const char* nome;
        std::function<void()> faz;
        int pagina;
    } passos[] = {
        {"próxima", [&] { janela.acaoProxima->trigger(); }, 2},
        {"última", [&] { janela.acaoUltima->trigger(); }, 3},
        {"próxima na última fica", [&] { janela.acaoProxima->trigger(); }, 3},
        {"anterior", [&] { janela.acaoAnterior->trigger(); }, 2},
        {"primeira", [&] { janela.acaoPrimeira->trigger(); }, 1},
        {"caixa: 3",
         [&] {
             // Return is sent to the box itself, whereas the steps after this one send their keys
             // to the window, where Home and End must change the page.
             janela.caixaPagina->setFocus();
             janela.caixaPagina->setText("3");
             QTest::keyClick(janela.caixaPagina, Qt::Key_Return);
         },
         3},
        {"Home", [&] { QTest::keyClick(&janela, Qt::Key_Home); }, 1},
        {"PgDn", [&] { QTest::keyClick(&janela, Qt::Key_PageDown); }, 2},
        {"End", [&] { QTest::keyClick(&janela, Qt::Key_End); }, 3},
        {"PgUp", [&] { QTest::keyClick(&janela, Qt::Key_PageUp); }, 2},
        {"Ctrl+Home", [&] { QTest::keyClick(&janela, Qt::Key_Home, Qt::ControlModifier); }, 1},
        {"miniatura 3", [&] { janela.miniaturas()->setCurrentRow(2); }, 3},
    };
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.nome);
        passo.faz();
        QApplication::processEvents();
        EXPECT_EQ(janela.paginaAtual(), passo.pagina);
        // While the box has the focus its text may be something the user is typing, so it is
        // compared with the page only when the focus is elsewhere.
        if (!janela.caixaPagina->hasFocus()) {
            EXPECT_EQ(janela.caixaPagina->text(), QString::number(passo.pagina));
        }
        // Rows count from 0 and pages from 1, so page 3 goes with row 2. This holds after every
        // step, whichever control caused the move.
        EXPECT_EQ(janela.miniaturas()->currentRow(), passo.pagina - 1);
    }
}

TEST(JanelaVisualizacao, MiniaturasUmaPorLinhaInteiras) {
    const report::Document doc = documento(4);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 5"));
    janela.show();
    QApplication::processEvents();
    QListWidget* lista = janela.miniaturas();
    ASSERT_EQ(lista->count(), 4);
    // The viewport leaves out the frame and the scroll bar, so an item within this width is not
    // covered by them.
    const int largura = lista->viewport()->width();
    // Starting at -1 lets a first row at top 0 pass. Later rows must begin below the bottom of the
    // one before, which thumbnails placed side by side would not do.
    int acima = -1;
    for (int i = 0; i < lista->count(); ++i) {
        const QRect r = lista->visualItemRect(lista->item(i));
        EXPECT_GE(r.left(), 0) << i;
        EXPECT_LE(r.right(), largura) << i;  // not cut at the side
        EXPECT_GT(r.top(), acima) << i;      // each below the previous one
        // An item narrower than the icon size would cut the thumbnail.
        EXPECT_GE(r.width(), lista->iconSize().width()) << i;
        acima = r.bottom();
    }
}

TEST(JanelaVisualizacao, PdfNaPastaDeDocumentos) {
    EXPECT_EQ(JanelaVisualizacao::pastaInicialPdf(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const report::Document doc = documento(2);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 1"));
    // The folder and the PDF written in it are removed when this object goes out of scope.
    QTemporaryDir pasta;
    // The path returned is the one actually written, which can differ from the one passed in, so a
    // caller should go on with the result.
    const QString gravado = janela.gravaPdf(pasta.filePath("quadro1"));
    EXPECT_EQ(gravado, pasta.filePath("quadro1.pdf"));  // ".pdf" added
    EXPECT_TRUE(QFileInfo(gravado).size() > 0);
}

// Every tool bar action answers a key, and Tab reaches every enabled button.
TEST(JanelaVisualizacao, CadaAcaoTemTeclaETabAlcancaCadaBotao) {
    const report::Document doc = documento(3);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 3"));
    janela.acrescentaAcao(QStringLiteral("Exportar planilha"), QKeySequence(Qt::CTRL | Qt::Key_E),
                          [] {});
    const std::pair<QAction*, QKeySequence> teclas[] = {
        {janela.acaoImprimir, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {janela.acaoSalvarPdf, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {janela.acaoLocalizar, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {janela.acaoAmpliar, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {janela.acaoReduzir, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {janela.acaoPaginaInteira, QKeySequence(Qt::CTRL | Qt::Key_0)},
        {janela.acaoTamanhoReal, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {janela.acaoLarguraPagina, QKeySequence(Qt::CTRL | Qt::Key_2)},
    };
    // An action may answer to several keys, so the test asks whether the expected one is among
    // them.
    for (const auto& [acao, tecla] : teclas) {
        ASSERT_NE(acao, nullptr);
        EXPECT_TRUE(acao->shortcuts().contains(tecla)) << acao->text().toStdString();
    }
    EXPECT_TRUE(janela.acaoFechar->toolTip().contains(QStringLiteral("Esc")));

    janela.show();
    janela.activateWindow();
    // Keyboard focus needs an active window; without one focusWidget() could be null throughout
    // the walk below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // Collects the buttons Tab has to reach. The cast drops separators and other widgets placed on
    // a bar, and disabled actions are left out because their buttons cannot take the focus, as
    // with "first" while page 1 is shown.
    std::set<QWidget*> botoes;
    for (auto* barra : janela.findChildren<QToolBar*>())
        for (QAction* acao : barra->actions())
            if (QWidget* b = barra->widgetForAction(acao);
                b && qobject_cast<QToolButton*>(b) && acao->isEnabled())
                botoes.insert(b);
    // Keeps the walk from passing trivially with an empty or nearly empty set.
    ASSERT_GE(botoes.size(), 10u);
    std::set<QWidget*> alcancados;
    // Tab also stops at widgets that are not in the set and goes round in a cycle, so the walk
    // ends when all the buttons were reached or after 60 presses.
    for (int i = 0; i < 60 && alcancados.size() < botoes.size(); ++i) {
        // The key goes to the widget that has the focus, as from a real keyboard, or to the window
        // when none has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &janela,
                        Qt::Key_Tab);
        if (botoes.count(QApplication::focusWidget()))
            alcancados.insert(QApplication::focusWidget());
    }
    // Only members of botoes are inserted in alcancados, so equal sizes mean equal sets.
    EXPECT_EQ(alcancados.size(), botoes.size());
}

TEST(JanelaVisualizacao, ZoomPorTeclasERodaComPercentual) {
    const report::Document doc = documento(2);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 3"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    auto* rotulo = janela.findChild<QLabel*>(QStringLiteral("rotuloZoom"));
    ASSERT_NE(rotulo, nullptr);
    const auto mostrado = [&] { return rotulo->text().trimmed(); };

    // Ctrl+1 sets a known starting zoom, because the one at opening depends on the size of the
    // window.
    QTest::keyClick(&janela, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(janela.zoomPercentual(), 100);
    EXPECT_EQ(mostrado(), QStringLiteral("100 %"));
    QTest::keyClick(&janela, Qt::Key_Plus, Qt::ControlModifier);
    // The size of a zoom step is left open; what must hold is that one step down undoes one step
    // up and returns to exactly 100.
    const int ampliado = janela.zoomPercentual();
    EXPECT_GT(ampliado, 100);
    EXPECT_EQ(mostrado(), QStringLiteral("%1 %").arg(ampliado));
    QTest::keyClick(&janela, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(janela.zoomPercentual(), 100);

    QWidget* area = janela.areaPaginas();
    const QPoint centro = area->rect().center();
    // An angle delta of 120 is one notch of a common mouse wheel, turned away from the user. Ctrl
    // is what makes it a zoom instead of a scroll.
    QWheelEvent roda(centro, area->mapToGlobal(centro), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    // sendEvent() returns after the event was handled, so the new zoom can be read at once.
    QApplication::sendEvent(area, &roda);
    EXPECT_GT(janela.zoomPercentual(), 100);
    EXPECT_EQ(mostrado(), QStringLiteral("%1 %").arg(janela.zoomPercentual()));
}

// Ctrl+F opens the find bar; the text is found page after page, the one shown outlined on
// its page; Esc closes the bar first, then the window.
TEST(JanelaVisualizacao, LocalizaTextoNasPaginas) {
    report::Document doc = documento(3);
    report::DrawItem titulo;
    titulo.box = QRectF(20, 5, 150, 10);
    titulo.lines = {QStringLiteral("DESPESAS COM EDUCAÇÃO")};
    // Index 2 is page 3, the only page with this title, so finding it must also move the preview
    // there from page 1.
    doc.pages[2].items.push_back(titulo);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 3"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    EXPECT_FALSE(janela.barraBusca()->isVisible());

    QTest::keyClick(&janela, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(janela.barraBusca()->isVisible());
    EXPECT_TRUE(janela.caixaBusca->hasFocus());
    QTest::keyClicks(janela.caixaBusca, QStringLiteral("educacao"));  // no accent, any case
    // No Return was sent, so the search has to run while the text is typed.
    EXPECT_EQ(janela.totalOcorrencias(), 1);
    EXPECT_EQ(janela.paginaAtual(), 3);
    ASSERT_NE(janela.marcaOcorrencia(), nullptr);

    janela.caixaBusca->clear();
    QTest::keyClicks(janela.caixaBusca, QStringLiteral("PAGINA"));
    // The word is on every page once, so match n lies on page n. That is why the steps below can
    // compare one number with both the page and the match.
    ASSERT_EQ(janela.totalOcorrencias(), 3);
    // Starting from match 1, Return goes to 2 and 3 and then wraps to 1; Shift+Return goes
    // backwards and wraps from 1 to 3.
    const struct {
        Qt::KeyboardModifiers modificador;
        int pagina;
    } passos[] = {
        {Qt::NoModifier, 2}, {Qt::NoModifier, 3}, {Qt::NoModifier, 1}, {Qt::ShiftModifier, 3}};
    QTest::keyClick(janela.caixaBusca,
                    Qt::Key_Home);  // the search starts at the page shown (page 3)
    // Page 3 is still shown from the first search, so the window goes back to page 1 and searches
    // again to make match 1 the current one.
    janela.irParaPagina(1);
    janela.localiza(janela.caixaBusca->text());
    EXPECT_EQ(janela.ocorrenciaAtual(), 1);
    for (const auto& passo : passos) {
        QTest::keyClick(janela.caixaBusca, Qt::Key_Return, passo.modificador);
        EXPECT_EQ(janela.paginaAtual(), passo.pagina);
        EXPECT_EQ(janela.ocorrenciaAtual(), passo.pagina);
        ASSERT_NE(janela.marcaOcorrencia(), nullptr);
    }
    // F3 is sent to the window, not to the box, and moves forward: from match 3 it wraps to 1.
    QTest::keyClick(&janela, Qt::Key_F3);
    EXPECT_EQ(janela.ocorrenciaAtual(), 1);

    QTest::keyClick(janela.caixaBusca, Qt::Key_Escape);
    EXPECT_FALSE(janela.barraBusca()->isVisible());
    EXPECT_TRUE(janela.isVisible());
    // Closing the bar hid the box that had the focus, so the second Esc goes to whichever widget
    // has it now, or to the window.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &janela,
                    Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

TEST(JanelaVisualizacao, PdfSugereONomeDoPeriodo) {
    const report::Document doc = documento(1);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 1 - RECEITAS: IMPOSTOS"));
    // A colon is not allowed in Windows file names, so the name taken from the title has a hyphen
    // in its place.
    EXPECT_EQ(janela.nomeSugeridoPdf(), QStringLiteral("QUADRO 1 - RECEITAS- IMPOSTOS"));
    // A name set explicitly replaces the one derived from the title.
    janela.defineNomeSugerido(QStringLiteral("QUADRO 1 - 2º trimestre 2024"));
    EXPECT_EQ(janela.nomeSugeridoPdf(), QStringLiteral("QUADRO 1 - 2º trimestre 2024"));
}

// Dark pixels (something drawn) within `raio` pixels of the point.
bool desenhadoPerto(const QImage& tela, QPoint ponto, int raio) {
    // Scans a square around the point: a raio of 6 covers 13 × 13 pixels. Positions outside the
    // image are skipped, since they have no pixel to read, and a grey level under 100 on the scale
    // of 0 to 255 counts as dark.
    for (int y = ponto.y() - raio; y <= ponto.y() + raio; ++y)
        for (int x = ponto.x() - raio; x <= ponto.x() + raio; ++x)
            if (tela.rect().contains(x, y) && qGray(tela.pixel(x, y)) < 100) return true;
    return false;
}

// The mouse passes over the point with no button held.
void passaOMouse(QWidget* area, QPoint ponto) {
    // The event is sent straight to the widget, so the result does not depend on where the real
    // pointer is and the cursor shape can be read right after the call.
    QMouseEvent movimento(QEvent::MouseMove, ponto, area->mapToGlobal(ponto), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &movimento);
}

TEST(JanelaVisualizacao, DuploCliqueNumValorChamaAAcaoComASuaOrigem) {
    report::Document doc = documento(3);
    const QRectF caixaValor(150, 100, 60, 8);
    // Each page gets the same box, but its origin carries the row i + 1, equal to the page number.
    // The origin received therefore tells which page's value was clicked.
    for (int i = 0; i < 3; ++i) {
        report::DrawItem valor;
        valor.box = caixaValor;
        valor.font.pointSize = 14;
        valor.lines = {QStringLiteral("88.888.888,88")};
        valor.origin = {"cdsQ", static_cast<std::size_t>(i + 1), "VALOR"};
        doc.pages[static_cast<std::size_t>(i)].items.push_back(valor);
    }
    // Declared before the window because the action stored in it keeps a reference to this list.
    std::vector<report::ValueOrigin> detalhados;
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 3"));
    // Row 3's value cannot be traced.
    janela.defineAcaoValor({[](const report::ValueOrigin& o) { return o.row != 3; },
                            [&](const report::ValueOrigin& o) { detalhados.push_back(o); }});
    mostraMaximizada(janela);
    janela.irParaPagina(2);
    // The page change must be complete before page coordinates are turned into points of the area,
    // or the clicks could land elsewhere.
    QApplication::processEvents();
    QWidget* area = janela.areaPaginas();
    ASSERT_NE(area, nullptr);

    // Takes a page number counted from 1 and a position on that page, here the box centre (180,
    // 104), and gives the matching point in the area's own coordinates.
    const QPoint noValor = janela.pontoDaPagina(2, caixaValor.center());
    // Stops the test if the value is scrolled out of view, as clicks there would prove nothing.
    ASSERT_TRUE(area->rect().contains(noValor));
    // The point is where the value shows, and the label's where the label shows.
    const QImage tela = area->grab().toImage();
    EXPECT_TRUE(desenhadoPerto(tela, noValor, 6));
    // (250, 150) is blank paper: the value's box ends at x = 210 and the label's at x = 120.
    EXPECT_FALSE(desenhadoPerto(tela, janela.pontoDaPagina(2, QPointF(250, 150)), 6));
    ASSERT_NE(janela.valorEm(noValor), nullptr);

    passaOMouse(area, noValor);
    EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseDClick(area, Qt::LeftButton, {}, noValor);
    ASSERT_EQ(detalhados.size(), 1u);
    // Page 2 was clicked, so the origin must carry row 2.
    EXPECT_EQ(detalhados[0], (report::ValueOrigin{"cdsQ", 2, "VALOR"}));

    // The label, the blank paper and a value the action refuses do nothing.
    const QPoint noRotulo = janela.pontoDaPagina(2, QPointF(30, 25));
    EXPECT_EQ(janela.valorEm(noRotulo), nullptr);
    passaOMouse(area, noRotulo);
    EXPECT_NE(area->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseDClick(area, Qt::LeftButton, {}, noRotulo);
    QTest::mouseDClick(area, Qt::LeftButton, {}, janela.pontoDaPagina(2, QPointF(250, 150)));
    janela.irParaPagina(3);
    QApplication::processEvents();
    const QPoint recusado = janela.pontoDaPagina(3, caixaValor.center());
    // This value has an origin, but the action's first function rejects row 3, so neither the hand
    // cursor nor the call may follow.
    passaOMouse(area, recusado);
    EXPECT_NE(area->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseDClick(area, Qt::LeftButton, {}, recusado);
    // Four double-clicks were sent in all and only the first one was recorded.
    EXPECT_EQ(detalhados.size(), 1u);
}

}  // namespace
}  // namespace edumetra::ui
