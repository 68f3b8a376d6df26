#include "ui/NUVA.MessageDlgHTML.Util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace edumetra::ui {
namespace {

std::string repete(const std::string& texto, int vezes) {
    std::string r;
    for (int i = 0; i < vezes; ++i) r += texto;
    return r;
}

TEST(DialogoHtml, ArredondaMetadesParaOPar) {
    const struct {
        double valor;
        int esperado;
    } casos[] = {
        {0.5, 0},  {1.5, 2}, {2.5, 2}, {3.5, 4}, {0.49, 0},
        {0.51, 1}, {3.2, 3}, {6.4, 6}, {6.6, 7}, {0.0, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(arredondaPar(c.valor), c.esperado) << c.valor;
}

TEST(DialogoHtml, EstimaLinhasPelosMarcadores) {
    const struct {
        std::string texto;
        int linhas;
    } casos[] = {
        {"texto sem marcador", 0},
        {"a<br>b<br/>c", 2},
        {"<hr><hr/>", 4},
        {"<ul><li>a</li></ul>", 2},    // R(0.5) = 0
        {repete("<li>x</li>", 3), 2},  // R(1.5) = 2
        {repete("<li>x</li>", 5), 2},  // R(2.5) = 2
        {"<ol></ol><p>x</p>", 4},
        {"<table><tr></tr><tr></tr></table>", 4},
        {"<h2>x</h2>", 3},             // R(3.2)
        {repete("<h2>x</h2>", 2), 6},  // R(6.4)
        {"<h3>x</h3>", 3},
        {"<h4>x</h4>", 2},              // R(2.2)
        {repete("<h4>x</h4>", 5), 11},  // R(11.0)
        {"<h5>x</h5>", 2},
        {repete("<h1>x</h1>", 2), 10},
        {"<div style=\"padding: 10px\"></div>", 1},
        {"<div style=\"padding: 5px\"></div>", 0},
        {"<div style=\"padding-top: 4px; padding-bottom: 4px\"></div>", 0},
        {"<BR><H1>x</H1>", 0},  // markers are case-sensitive
    };
    for (const auto& c : casos) EXPECT_EQ(estimativaLinhas(c.texto), c.linhas) << c.texto;
}

TEST(DialogoHtml, TamanhoPelaEstimativaDeLinhas) {
    const int area = 1000;
    const struct {
        std::string texto;
        int largura, altura;
    } casos[] = {
        {"<b>Olá</b>", 470, 150},
        {"a<br>b<br>c<br>d", 470, 150},     // 25*3 + 50 = 125, raised to 150
        {repete("<p>x</p>", 2), 520, 150},  // n = 4
        {repete("<br>", 5), 520, 175},
        {repete("<br>", 6), 570, 200},
        {repete("<br>", 9), 570, 275},
        {repete("<h1>x</h1>", 2), 700, 300},  // n = 10
        {repete("<br>", 30), 700, 800},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tamanhoDialogo(c.texto, area), QSize(c.largura, c.altura)) << c.texto;
}

TEST(DialogoHtml, MaisAltoQueAAreaDeTrabalhoFicaLargoEAlturaDaArea) {
    // Work area 800: the window may be 750 high. n = 28 gives 750 and still fits.
    EXPECT_EQ(tamanhoDialogo(repete("<br>", 28), 800), QSize(700, 750));
    EXPECT_EQ(tamanhoDialogo(repete("<br>", 29), 800), QSize(900, 750));
    EXPECT_EQ(tamanhoDialogo(repete("<br>", 40), 800), QSize(900, 750));
    // The frame counts in the window's height: a 30-pixel title bar leaves 720 of client.
    EXPECT_EQ(tamanhoDialogo(repete("<br>", 28), 800, 30), QSize(900, 720));
}

TEST(DialogoHtml, DocumentoEmbrulhaOTexto) {
    const std::string esperado =
        "<!DOCTYPE html>\r\n"
        "<html lang=\"pt-br\">\r\n"
        "<head>\r\n"
        "    <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\r\n"
        "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n"
        "    <title>Mensagem</title>\r\n"
        "    <style>\r\n"
        "        * { font-family: 'Segoe UI', Tahoma, Geneva, Verdana, sans-serif; "
        "font-size: small; }\r\n"
        "    </style>\r\n"
        "</head>\r\n"
        "<body>\r\n"
        "<p>Olá</p>\r\n"
        "</body>\r\n"
        "</html>\r\n";
    EXPECT_EQ(documentoHtml("<p>Olá</p>"), esperado);
}

TEST(DialogoHtml, DocumentoComBodyFicaComoEsta) {
    const std::string texto = "<html><body><p>Pronto</p></body></html>";
    EXPECT_EQ(documentoHtml(texto), texto);
}

TEST(DialogoHtml, DialogoTemPaineisNavegadorEBotaoOk) {
    TNUVAMsgDlgHTMLUtil dialogo("<p>Primeira</p><br><a href=\"http://exemplo.invalid\">link</a>",
                                core::TipoMensagem::Aviso);
    dialogo.show();
    auto* esquerdo = dialogo.findChild<QWidget*>("painelEsquerdo");
    auto* inferior = dialogo.findChild<QWidget*>("painelInferior");
    ASSERT_TRUE(esquerdo && inferior);
    EXPECT_EQ(esquerdo->width(), 50);
    EXPECT_EQ(esquerdo->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(inferior->height(), 40);
    EXPECT_EQ(dialogo.size(), QSize(470, 150));
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Aviso"));
    EXPECT_FALSE(dialogo.icone()->pixmap().isNull());
    EXPECT_FALSE(dialogo.navegador()->openLinks());
    EXPECT_FALSE(dialogo.navegador()->openExternalLinks());
    EXPECT_TRUE(dialogo.navegador()->toPlainText().contains(QStringLiteral("Primeira")));

    auto* ok = inferior->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    EXPECT_LE(std::abs(ok->geometry().center().x() - inferior->width() / 2), 1);
    ok->click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace edumetra::ui
