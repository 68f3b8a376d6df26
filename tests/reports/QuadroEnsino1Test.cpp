// The Quadro 1 report as drawn: header, column captions of both sections, emphasis of caption
// and total rows, unit, period, footer, emblem; and the preview window over it.

#include <gtest/gtest.h>

#include "statements/UClasseEnsinoQuadro1.h"
#include "support/InstalacaoRelatorio.h"

namespace edumetra::reports {
namespace {

using report::RecordedItem;
using report::RecordingCanvas;

constexpr double kMargem = 6.35;

// Every item on `pagina` whose text is `texto`.
std::vector<const RecordedItem*> itens(const RecordingCanvas& canvas, int pagina,
                                       const QString& texto) {
    std::vector<const RecordedItem*> encontrados;
    for (const RecordedItem& item : canvas.items(pagina))
        if (item.kind == report::ItemKind::Text && item.text == texto) encontrados.push_back(&item);
    return encontrados;
}

class RelatorioQuadro1 : public ::testing::Test {
protected:
    RelatorioQuadro1() { instalacao.quadroPequeno(); }

    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

TEST_F(RelatorioQuadro1, DuasSecoesEmPaginasProprias) {
    instalacao.emblema(200, 100);
    test::ImpressaoQuadro1 impressao(instalacao);
    impressao.modulo.AcrescentaLegendaVersao(" - Planilha - Versão 2024");

    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    ASSERT_EQ(c.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        for (const char* texto :
             {"PREFEITURA MUNICIPAL DE TESTE", "RUA DAS FLORES, 10", "12.345.678/0001-90",
              "Ensino Exercício:", "2024", "Anexo I", "Receitas de Impostos",
              "Base de Cálculo para Aplicação no Ensino", "R$ 1", "Discriminação",
              "Previsão Inicial", "Previsão Atualizada", "Arrecadação", "até o Período",
              "Período: 01/01/2024  até  31/03/2024",
              "Receitas de Impostos - Base de Cálculo para Aplicação no Ensino -  (Layout de "
              "acordo com Quadro 1 - AUDESP) - Planilha - Versão 2024"})
            EXPECT_NE(c.findText(p, QString::fromUtf8(texto)), nullptr)
                << texto << " na página " << p + 1;
        EXPECT_EQ(itens(c, p, "do Exercício").size(), 2u);
        EXPECT_NE(c.findText(p, QStringLiteral("Página %1 de 2").arg(p + 1)), nullptr);
    }
    EXPECT_NE(c.findText(0, "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS"), nullptr);
    EXPECT_EQ(c.findText(0, "B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB"), nullptr);
    EXPECT_NE(c.findText(1, "B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB"), nullptr);
    EXPECT_NE(c.findText(1, "           17115101 - COTA-PARTE DO FPM"), nullptr);
    EXPECT_EQ(itens(c, 1, "-50.000,00").size(), 3u);  // line 63's account row, totals 62 and 61

    const RecordedItem* titulo = c.findText(0, "Receitas de Impostos");
    EXPECT_NEAR(titulo->box.left(), kMargem + 18.8, 1e-6);
    EXPECT_NEAR(titulo->box.top(), kMargem + 23.5, 1e-6);
    EXPECT_TRUE(titulo->bold);
    EXPECT_EQ(titulo->align, report::Align::Center);
    const RecordedItem* subtitulo = c.findText(0, "Base de Cálculo para Aplicação no Ensino");
    EXPECT_TRUE(subtitulo->bold && subtitulo->italic);
    EXPECT_EQ(c.findText(0, "Anexo I")->family, "Courier New");
    EXPECT_EQ(c.findText(0, "PREFEITURA MUNICIPAL DE TESTE")->family, "Draft 10cpi");

    // The emblem keeps its 2:1 aspect ratio inside its 18.0 x 17.5 box.
    const auto imagem =
        std::find_if(c.items(0).begin(), c.items(0).end(),
                     [](const RecordedItem& i) { return i.kind == report::ItemKind::Image; });
    ASSERT_NE(imagem, c.items(0).end());
    EXPECT_NEAR(imagem->box.width(), 18.0, 1e-6);
    EXPECT_NEAR(imagem->box.height(), 9.0, 1e-6);
}

TEST_F(RelatorioQuadro1, LegendasETotaisEmNegritoContasNormais) {
    test::ImpressaoQuadro1 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    struct Caso {
        const char* texto;
        bool negrito;
    } casos[] = {
        {"A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS", true},
        {"    PROPRIOS", true},
        {"       IMPOSTOS", true},
        {"           11125001 - IPTU - PRINCIPAL", false},
        {"TOTAL DE RECEITAS", true},
    };
    for (const Caso& caso : casos) {
        const RecordedItem* item = c.findText(0, QString::fromUtf8(caso.texto));
        ASSERT_NE(item, nullptr) << caso.texto;
        EXPECT_EQ(item->bold, caso.negrito) << caso.texto;
        EXPECT_NEAR(item->box.left(), kMargem + 19.1, 1e-6);
    }
    // Line 4's account row and the totals above it carry the same amounts: regular once, bold
    // for lines 3, 2 and 50.
    const auto previsao = itens(c, 0, "1.234.567,89");
    ASSERT_EQ(previsao.size(), 8u);  // initial and updated forecast on four rows
    EXPECT_EQ(std::count_if(previsao.begin(), previsao.end(), [](auto* i) { return !i->bold; }), 2);
    const auto arrecadado = itens(c, 0, "1.000.000,00");
    ASSERT_EQ(arrecadado.size(), 4u);
    EXPECT_NEAR(arrecadado.front()->box.left(), kMargem + 230.2, 1e-6);
    EXPECT_EQ(arrecadado.front()->align, report::Align::Right);
    // Totals without accounts print zeros; caption rows print no amount.
    EXPECT_FALSE(itens(c, 0, "0,00").empty());
}

TEST_F(RelatorioQuadro1, UnidadeMilDivideOsValores) {
    test::ImpressaoQuadro1 impressao(instalacao);
    impressao.modulo.grUnidIndex = 1;
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    const RecordedItem* unidade = c.findText(0, "R$ 1000");
    ASSERT_NE(unidade, nullptr);
    EXPECT_EQ(unidade->align, report::Align::Right);
    EXPECT_NEAR(unidade->box.right(), kMargem + 260.4, 1e-6);
    EXPECT_EQ(c.findText(0, "R$ 1"), nullptr);
    EXPECT_NE(c.findText(0, "1.234,57"), nullptr);
    EXPECT_NE(c.findText(0, "1.000,00"), nullptr);
    EXPECT_EQ(c.findText(0, "1.234.567,89"), nullptr);
    EXPECT_EQ(impressao.modulo.Resultado().unidade, 1000);

    // A second print from the same module recomputes in the other unit.
    impressao.modulo.grUnidIndex = 0;
    ASSERT_TRUE(impressao.imprime());
    EXPECT_NE(impressao.canvas().findText(0, "1.234.567,89"), nullptr);
    EXPECT_NE(impressao.canvas().findText(0, "R$ 1"), nullptr);
    EXPECT_EQ(impressao.modulo.cdsQ1.recordCount(), 15u);
}

// The document the output device receives (the preview window shows it page by page).
TEST_F(RelatorioQuadro1, DocumentoTemAsDuasPaginas) {
    test::ImpressaoQuadro1 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    EXPECT_EQ(impressao.saida->documento().pages.size(), 2u);
}

}  // namespace
}  // namespace edumetra::reports
