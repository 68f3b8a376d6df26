// The Quadro 2 parameter dialog: reads and writes [EDUMETRA] QUADRO2, leaving the rest of
// NUVA.INI as it was, byte for byte.

#include "ui/UParametros.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QRadioButton>

#include "InstalacaoUi.h"

namespace edumetra::ui {
namespace {

// Binary mode keeps CRLF and the WIN1252 bytes as they are, which the byte comparisons need. A
// file that cannot be opened reads as an empty string.
std::string le(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void grava(const std::filesystem::path& arquivo, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a dialog opens it.
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(Parametros, IdaEVoltaPreservandoORestoDoArquivo) {
    test::InstalacaoUi instalacao;
    // Comments, CRLF endings, WIN1252 accents and another section around the key.
    instalacao.reescreveIni(
        "; configura\xe7\xe3o do m\xf3"
        "dulo\r\n[EDUMETRA]\r\nOUTRA = valor \r\nQUADRO2=");
    const std::string inicio = le(instalacao.arquivoIni());
    const std::string fim = "\r\n\r\n[analytics]\r\ncidade=S\xe3o Paulo\r\n";
    grava(instalacao.arquivoIni(), inicio + "O" + fim);

    {
        TfrmParamentros dialogo(instalacao.ambiente);
        dialogo.show();
        EXPECT_TRUE(dialogo.rbOrcamento->isChecked());
        dialogo.rbCronograma->setChecked(true);
        dialogo.Button1Click();
        EXPECT_FALSE(dialogo.isVisible());
    }
    EXPECT_EQ(le(instalacao.arquivoIni()), inicio + "C" + fim);

    {
        TfrmParamentros dialogo(instalacao.ambiente);
        dialogo.show();
        EXPECT_TRUE(dialogo.rbCronograma->isChecked());  // the stored choice
        dialogo.rbOrcamento->setChecked(true);
        dialogo.reject();  // closed without "Sair": nothing written
    }
    EXPECT_EQ(le(instalacao.arquivoIni()), inicio + "C" + fim);

    {
        TfrmParamentros dialogo(instalacao.ambiente);
        dialogo.show();
        dialogo.rbOrcamento->setChecked(true);
        dialogo.Button1Click();
    }
    EXPECT_EQ(le(instalacao.arquivoIni()), inicio + "O" + fim);
}

// Minimised and restored (hidden and shown again by the window system), the dialog keeps the
// unsaved choice; the next opening reads the file again.
TEST(Parametros, MinimizarERestaurarMantemAEscolha) {
    test::InstalacaoUi instalacao;
    TfrmParamentros dialogo(instalacao.ambiente);
    dialogo.show();
    ASSERT_TRUE(dialogo.rbOrcamento->isChecked());
    dialogo.rbCronograma->setChecked(true);
    dialogo.showMinimized();
    dialogo.hide();
    dialogo.showNormal();
    EXPECT_TRUE(dialogo.rbCronograma->isChecked());
    dialogo.reject();
    dialogo.show();
    EXPECT_TRUE(dialogo.rbOrcamento->isChecked());
}

TEST(Parametros, ValorAusenteOuDesconhecido) {
    struct Caso {
        const char* linha;  // appended to NUVA.INI
        bool cronograma;
    } casos[] = {{"", false},
                 {"[EDUMETRA]\nQUADRO2=\n", false},
                 {"[EDUMETRA]\nQUADRO2=C\n", true},
                 {"[EDUMETRA]\nQUADRO2=X\n", true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        test::InstalacaoUi instalacao;
        instalacao.reescreveIni(caso.linha);
        TfrmParamentros dialogo(instalacao.ambiente);
        dialogo.show();
        EXPECT_EQ(dialogo.rbCronograma->isChecked(), caso.cronograma);
        EXPECT_EQ(dialogo.rbOrcamento->isChecked(), !caso.cronograma);
    }
}

}  // namespace
}  // namespace edumetra::ui
