// The preview window: it opens at page 1, navigates with its buttons, the page box and the
// keys, shows one thumbnail per row, and saves the PDF where it says.

#include "ui/JanelaVisualizacao.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QImage>
#include <QMouseEvent>
#include <QTest>


namespace edumetra::ui {
namespace {

// A landscape A4 document of `paginas` pages, each with its number written on it.
report::Document documento(int paginas) {
    report::Document d;
    d.page.paperWidth = 297;
    d.page.paperHeight = 210;
    for (int i = 0; i < paginas; ++i) {
        report::DrawItem texto;
        texto.box = QRectF(20, 20, 100, 10);
        texto.lines = {QStringLiteral("Página %1").arg(i + 1)};
        d.pages.push_back({{texto}});
    }
    return d;
}

TEST(JanelaVisualizacao, ModalMaximizadaComUmaMiniaturaPorPagina) {
    const report::Document doc = documento(2);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 1 - RECEITAS DE IMPOSTOS"));
    EXPECT_EQ(janela.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(janela.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(janela.miniaturas()->count(), 2);
}

TEST(JanelaVisualizacao, AbreNaPrimeiraPaginaENavega) {
    const report::Document doc = documento(3);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 3"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::qWait(200);  // maximizing resizes and re-fits the pages
    EXPECT_EQ(janela.paginaAtual(), 1);
    EXPECT_EQ(janela.caixaPagina->text(), QStringLiteral("1"));
    EXPECT_FALSE(janela.acaoPrimeira->isEnabled());
    EXPECT_FALSE(janela.acaoAnterior->isEnabled());
    EXPECT_TRUE(janela.acaoProxima->isEnabled());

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
        {"caixa: 3", [&] {
             janela.caixaPagina->setFocus();
             janela.caixaPagina->setText("3");
             QTest::keyClick(janela.caixaPagina, Qt::Key_Return);
         }, 3},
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
        if (!janela.caixaPagina->hasFocus()) {
            EXPECT_EQ(janela.caixaPagina->text(), QString::number(passo.pagina));
        }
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
    const int largura = lista->viewport()->width();
    int acima = -1;
    for (int i = 0; i < lista->count(); ++i) {
        const QRect r = lista->visualItemRect(lista->item(i));
        EXPECT_GE(r.left(), 0) << i;
        EXPECT_LE(r.right(), largura) << i;  // not cut at the side
        EXPECT_GT(r.top(), acima) << i;      // each below the previous one
        EXPECT_GE(r.width(), lista->iconSize().width()) << i;
        acima = r.bottom();
    }
}

TEST(JanelaVisualizacao, PdfNaPastaDeDocumentos) {
    EXPECT_EQ(JanelaVisualizacao::pastaInicialPdf(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const report::Document doc = documento(2);
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 1"));
    QTemporaryDir pasta;
    const QString gravado = janela.gravaPdf(pasta.filePath("quadro1"));
    EXPECT_EQ(gravado, pasta.filePath("quadro1.pdf"));  // ".pdf" added
    EXPECT_TRUE(QFileInfo(gravado).size() > 0);
}

// Dark pixels (something drawn) within `raio` pixels of the point.
bool desenhadoPerto(const QImage& tela, QPoint ponto, int raio) {
    for (int y = ponto.y() - raio; y <= ponto.y() + raio; ++y)
        for (int x = ponto.x() - raio; x <= ponto.x() + raio; ++x)
            if (tela.rect().contains(x, y) && qGray(tela.pixel(x, y)) < 100) return true;
    return false;
}

// The mouse passes over the point with no button held.
void passaOMouse(QWidget* area, QPoint ponto) {
    QMouseEvent movimento(QEvent::MouseMove, ponto, area->mapToGlobal(ponto), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(area, &movimento);
}

TEST(JanelaVisualizacao, DuploCliqueNumValorChamaAAcaoComASuaOrigem) {
    report::Document doc = documento(3);
    const QRectF caixaValor(150, 100, 60, 8);
    for (int i = 0; i < 3; ++i) {
        report::DrawItem valor;
        valor.box = caixaValor;
        valor.font.pointSize = 14;
        valor.lines = {QStringLiteral("88.888.888,88")};
        valor.origin = {"cdsQ", static_cast<std::size_t>(i + 1), "VALOR"};
        doc.pages[static_cast<std::size_t>(i)].items.push_back(valor);
    }
    std::vector<report::ValueOrigin> detalhados;
    JanelaVisualizacao janela(doc, QStringLiteral("QUADRO 3"));
    // Row 3's value cannot be traced.
    janela.defineAcaoValor({[](const report::ValueOrigin& o) { return o.row != 3; },
                            [&](const report::ValueOrigin& o) { detalhados.push_back(o); }});
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::qWait(200);
    janela.irParaPagina(2);
    QApplication::processEvents();
    QWidget* area = janela.areaPaginas();
    ASSERT_NE(area, nullptr);

    const QPoint noValor = janela.pontoDaPagina(2, caixaValor.center());
    ASSERT_TRUE(area->rect().contains(noValor));
    // The point is where the value shows, and the label's where the label shows.
    const QImage tela = area->grab().toImage();
    EXPECT_TRUE(desenhadoPerto(tela, noValor, 6));
    EXPECT_FALSE(desenhadoPerto(tela, janela.pontoDaPagina(2, QPointF(250, 150)), 6));
    ASSERT_NE(janela.valorEm(noValor), nullptr);

    passaOMouse(area, noValor);
    EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseDClick(area, Qt::LeftButton, {}, noValor);
    ASSERT_EQ(detalhados.size(), 1u);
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
    passaOMouse(area, recusado);
    EXPECT_NE(area->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseDClick(area, Qt::LeftButton, {}, recusado);
    EXPECT_EQ(detalhados.size(), 1u);
}

}  // namespace
}  // namespace edumetra::ui
