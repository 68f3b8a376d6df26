#include "ui/UAguardeVista.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace edumetra::ui {
namespace {

TEST(AguardeVista, GeometriaCorEImagens) {
    TfrmAguardeVista janela;
    EXPECT_EQ(janela.size(), QSize(400, 100));
    EXPECT_TRUE(janela.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(janela.palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(janela.frameGeometry().center(),
              QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(janela.Img->geometry(), QRect(0, 0, 400, 100));
    EXPECT_EQ(janela.Image1->geometry(), QRect(0, 0, 76, 77));
    EXPECT_FALSE(janela.Image1->pixmap().isNull());
    EXPECT_EQ(janela.lblCaption->text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(janela.lblCaption->y(), 35);
    EXPECT_EQ(janela.lblCaption->width(), 400);
    EXPECT_TRUE(janela.lblCaption->font().bold());
    EXPECT_EQ(janela.Lmens1->pos(), QPoint(81, 56));
    EXPECT_EQ(janela.Lmens1->text(), QStringLiteral("..."));
    EXPECT_EQ(janela.Progress->geometry().bottom(), 99);
    EXPECT_EQ(janela.Progress->width(), 400);
}

TEST(AguardeVista, BarraDeProgressoSoComTag99EMaximoAcimaDeUm) {
    const struct {
        int tag, maximo;
        bool visivel;
    } casos[] = {
        {99, 5, true},
        {99, 1, false},
        {0, 5, false},
        {98, 100, false},
    };
    for (const auto& c : casos) {
        TfrmAguardeVista janela;
        janela.Tag = c.tag;
        janela.Progress->setMaximum(c.maximo);
        janela.Progress->show();  // left over from an earlier use
        janela.Exibe();
        EXPECT_EQ(janela.Progress->isVisible(), c.visivel) << c.tag << " " << c.maximo;
    }
}

TEST(AguardeVista, CursorDeEsperaEnquantoVisivel) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        TfrmAguardeVista janela;
        janela.Exibe();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        janela.hide();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        janela.Exibe();
        janela.Exibe();  // showing twice sets it once
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
    }
    // Destroyed while visible.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// "Cancelar" appears only once the task offers it; a click or Esc cancels once, and the line
// says so.
TEST(AguardeVista, CancelarSoQuandoOferecidoEUmaVez) {
    for (const bool porTecla : {false, true}) {
        TfrmAguardeVista janela;
        janela.show();
        EXPECT_FALSE(janela.btnCancelar->isVisible());
        int pedidos = 0;
        janela.defineCancelar([&] { ++pedidos; });
        EXPECT_TRUE(janela.btnCancelar->isVisible());
        for (int vez = 0; vez < 2; ++vez) {
            if (porTecla)
                QTest::keyClick(&janela, Qt::Key_Escape);
            else
                janela.btnCancelar->click();
        }
        EXPECT_EQ(pedidos, 1);
        EXPECT_FALSE(janela.btnCancelar->isEnabled());
        EXPECT_EQ(janela.Lmens1->text(), QStringLiteral("Cancelando..."));
    }
}

// A long step text wraps beside "Cancelar" instead of running under it.
TEST(AguardeVista, TextoDoPassoNaoPassaSobOCancelar) {
    TfrmAguardeVista janela;
    janela.show();
    janela.defineCancelar([] {});
    janela.Lmens1->setText(
        QStringLiteral("QUADRO 5 - Aplicações com recursos do FUNDEB - despesas por função e "
                       "subfunção do exercício"));
    EXPECT_FALSE(janela.Lmens1->geometry().intersects(janela.btnCancelar->geometry()));
    EXPECT_TRUE(janela.rect().contains(janela.Lmens1->geometry()));
    EXPECT_TRUE(janela.Lmens1->wordWrap());
}

TEST(AguardeVista, ReferenciaGlobalLimpaAoDestruir) {
    auto* janela = new TfrmAguardeVista;
    frmAguardeVista = janela;
    delete janela;
    EXPECT_EQ(frmAguardeVista, nullptr);
}

}  // namespace
}  // namespace edumetra::ui
