// The estimated ten-day transfer report ("QUADRO 7", TdmQuadroEnsino8) as drawn on a portrait
// page, and as a PDF read back with pdftotext.

#include <gtest/gtest.h>

#include <filesystem>

#include "reports/Modulos.h"
#include "reports/uDm_QuadroEnsino8.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro8.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

using report::RecordedItem;
using report::RecordingCanvas;

// Horizontal expectations are written as this left margin plus an offset, in millimetres, so the
// offsets below count from the margin and not from the paper's edge.
constexpr double kMargem = 6.35;
const char* const kTitulo = "Cálculo Estimado do Repasse Decendial no Trimestre";

using ImpressaoQuadro8 = test::Impressao<TdmQuadroEnsino8>;

class RelatorioQuadro8 : public ::testing::Test {
protected:
    RelatorioQuadro8() {
        // Revenue 1.000.000,00 (Quadro 1's line 50) and transfers of 260.000,00: 26 %.
        instalacao.quadroPequeno();
        // The date must stay inside January to March 2024, the period these tests print. The
        // resulting 26 % lies above the 25 % limit, which is why the conclusion line expected
        // below is the "ATENDEU" one.
        instalacao.lanca({.balco = "899110201",
                          .credi = "260000.00",
                          .datae = {2024, 3, 10},
                          .fongrupo = "01",
                          .vingrupo = "220"});
        // The three flags stand for the left, centre and right signature. Only the centre one is
        // on, so "NOME CENTRO" must be drawn and "NOME ESQUERDA" must not.
        instalacao.assinaturas({{"1", false, true, false}});
    }

    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

TEST_F(RelatorioQuadro8, QuatroLinhasNumaPaginaRetrato) {
    ImpressaoQuadro8 impressao(instalacao);
    impressao.modulo.AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    // A wrong page count ends the test here, since the lookups that follow read page 0 only.
    ASSERT_EQ(c.pageCount(), 1);
    EXPECT_FALSE(c.page().landscape());
    EXPECT_DOUBLE_EQ(c.page().paperWidth, 210.0);
    for (const char* texto : {"PREFEITURA MUNICIPAL DE TESTE", "Anexo VIII", "R$ 1",
                              "Ensino Exercício:", "Período: 01/01/2024  até  31/03/2024",
                              "Cálculo Estimado do Repasse Decendial no Trimestre ",
                              " - Planilha - Versão 2024", "Página 1 de 1", "NOME CENTRO"})
        EXPECT_NE(c.findText(0, QString::fromUtf8(texto)), nullptr) << texto;
    EXPECT_EQ(c.findText(0, "NOME ESQUERDA"), nullptr);

    const RecordedItem* titulo = c.findText(0, QString::fromUtf8(kTitulo));
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->bold);
    EXPECT_EQ(titulo->align, report::Align::Center);
    EXPECT_NEAR(titulo->box.left(), kMargem + 18.8, 1e-6);
    EXPECT_NEAR(titulo->box.right(), kMargem + 167.8, 1e-6);
    EXPECT_NEAR(c.findText(0, "Anexo VIII")->box.right(), kMargem + 189.2, 1e-6);
    EXPECT_NEAR(c.findText(0, "R$ 1")->box.right(), kMargem + 190.0, 1e-6);

    // Caption and value side by side, one line under the other, in the order appended (both
    // SEQ 3 lines last); the conclusion has no value.
    struct Linha {
        const char* titulo;
        const char* valor;
    } linhas[] = {{"Valor da Receita Arrecadada", "1.000.000,00"},
                  {"VALOR DOS REPASSES", "260.000,00"},
                  {"PERCENTUAL DE REPASSE", "26,00 %"},
                  {"REPASSE ATENDEU O INDICE DE 25%", nullptr}};
    // Starts at the paper's top edge, so the first caption needs only a positive top; each later
    // one must lie strictly below the caption before it.
    double topoAnterior = 0;
    for (const Linha& l : linhas) {
        const RecordedItem* legenda = c.findText(0, QString::fromUtf8(l.titulo));
        ASSERT_NE(legenda, nullptr) << l.titulo;
        EXPECT_TRUE(legenda->bold);
        EXPECT_EQ(legenda->pointSize, 9);
        EXPECT_NEAR(legenda->box.left(), kMargem + 20.4, 1e-6);
        EXPECT_GT(legenda->box.top(), topoAnterior) << l.titulo;
        topoAnterior = legenda->box.top();
        if (!l.valor) continue;
        const RecordedItem* valor = c.findText(0, QString::fromUtf8(l.valor));
        ASSERT_NE(valor, nullptr) << l.valor;
        EXPECT_EQ(valor->align, report::Align::Right);
        // The value's box starts 105.8 mm from the margin and is 31.8 mm wide, so its right edge
        // is at 6.35 + 137.6 = 143.95 mm. Right alignment makes this the edge that has to hold.
        EXPECT_NEAR(valor->box.right(), kMargem + 105.8 + 31.8, 1e-6);
        EXPECT_NEAR(valor->box.top(), legenda->box.top(), 1e-6);
    }
    EXPECT_EQ(impressao.modulo.cdsQ8.recordCount(), 4u);
}

TEST_F(RelatorioQuadro8, UnidadeMilEReimpressao) {
    ImpressaoQuadro8 impressao(instalacao);
    // Index 1 prints in thousands: 1.000.000,00 becomes 1.000,00 and 260.000,00 becomes 260,00.
    // The percentage is a ratio of the two, so it stays at 26,00 %.
    impressao.modulo.grUnidIndex = 1;
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();
    for (const char* texto : {"R$ 1000", "1.000,00", "260,00", "26,00 %"})
        EXPECT_NE(c.findText(0, QString::fromUtf8(texto)), nullptr) << texto;
    EXPECT_EQ(impressao.modulo.Resultado().unidade, 1000);

    // A second print from the same module empties the lines and recomputes in R$ 1.
    impressao.modulo.grUnidIndex = 0;
    ASSERT_TRUE(impressao.imprime());
    EXPECT_NE(impressao.canvas().findText(0, "1.000.000,00"), nullptr);
    // Still four lines after two prints; rows left over from the first would make it eight.
    EXPECT_EQ(impressao.modulo.cdsQ8.recordCount(), 4u);
}

TEST_F(RelatorioQuadro8, PdfDoModuloDaLista) {
    const std::filesystem::path pdf = instalacao.pasta() / "q7.pdf";
    core::Tdm tdm(instalacao.ambiente);
    // Registered before the module is created and kept registered while it prints. The pointer
    // refers to a local object, so it has to be cleared before this test returns.
    core::definirDm(&tdm);
    auto modulo = criaModulo("7", tdm.DataBase());
    ASSERT_NE(modulo, nullptr);
    EXPECT_EQ(modulo->Chaves().SIGLA, "QUADRO 7_ENSINO");
    EXPECT_EQ(modulo->Chaves().Titulo, "QUADRO 7 - CÁLCULO ESTIMADO DO REPASSE DECENDIAL");
    modulo->AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    modulo->DefineSaida(std::make_unique<SaidaPdf>(QString::fromStdString(pdf.string())));
    ASSERT_TRUE(modulo->imprime("01/01/2024", "31/03/2024", {2024, 1, 1}, {2024, 3, 31}, true, ""));
    // The module is destroyed while the data module is still alive and registered, and the PDF is
    // read back only after that.
    modulo.reset();
    core::definirDm(nullptr);

    const std::string texto = fixtures::pdfToText(pdf);
    // pdftotext ends each page with a form feed, so on a single page the first one found and the
    // last one found are the same character.
    EXPECT_EQ(texto.find('\f'), texto.rfind('\f')) << "uma página só";
    for (const char* esperado :
         {"PREFEITURA MUNICIPAL DE TESTE", "Anexo VIII", kTitulo, "R$ 1", "Período: 01/01/2024",
          "Valor da Receita Arrecadada", "1.000.000,00", "VALOR DOS REPASSES", "260.000,00",
          "PERCENTUAL DE REPASSE", "26,00 %", "REPASSE ATENDEU O INDICE DE 25%",
          "Planilha - Versão 2024", "Página 1 de 1", "NOME CENTRO"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

}  // namespace
}  // namespace edumetra::reports
