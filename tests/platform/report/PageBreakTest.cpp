// Page breaks a signer accepts: a group kept together stays whole when the signatures take
// lines along, lines moved to the next page carry their group's heading and the column
// captions, and a heading never ends a page without its first line.

#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace edumetra::report::test {
namespace {

constexpr double kBodyTop = 6.35 + 20;  // page header 20 high; the body is 167.3 high

// Column captions (5 high, printed again atop every page of the table) over groups of lines:
// each group a heading 5 high ("G:" and its name) and its lines 10 high; optionally signatures
// (30 high, their blank may shrink to 2, taking the last two lines along).
struct Quebras : ::testing::Test {
    void monta(const std::vector<std::pair<std::string, int>>& grupos, bool juntos,
               bool assinaturas, bool legendas = true) {
        std::vector<std::vector<Cell>> data;
        int n = 0;
        for (const auto& [nome, linhas] : grupos)
            for (int i = 0; i < linhas; ++i)
                data.push_back({Cell("1"), Cell(nome), Cell(std::int32_t{n++})});
        fillRows(rows, {{"T", FieldType::Text}, {"G", FieldType::Text}, {"N", FieldType::Integer}},
                 data);
        report.setPage(PageSetup::a4Landscape(6.35));
        report.pageHeader().setHeight(20);
        report.pageFooter().setHeight(10);
        report.setPipeline(&rows);
        if (legendas) {
            Group& tabela = report.addGroup("T");
            tabela.setReprintHeader(true);
            tabela.header().setHeight(5);
            tabela.header().addLabel({10, 0, 40, 4}, QStringLiteral("LEGENDAS"), roman(8, true));
        }
        Group& grupo = report.addGroup("G");
        grupo.setKeepTogether(juntos);
        grupo.header().setHeight(5);
        grupo.header().addLabel({10, 0, 8, 4}, QStringLiteral("G:"), roman(8, true));
        grupo.header().addField({20, 0, 20, 4}, "G", roman(8, true));
        report.detail().setHeight(10);
        report.detail().addField({10, 0, 20, 4}, "N", roman());
        if (!assinaturas) return;
        Band& resumo = report.summary();
        resumo.setHeight(30);
        resumo.addLabel({10, 24, 60, 4}, QStringLiteral("ASSINATURA"), roman());
        resumo.setTightenTo(2);
        resumo.setKeepWith(2);
    }

    // The texts of a page from top to bottom (the captions "G:" left out).
    static QStringList ordem(const RecordingCanvas& canvas, int pagina) {
        std::vector<const RecordedItem*> itens;
        for (const RecordedItem& item : canvas.items(pagina))
            if (item.kind == ItemKind::Text && item.text != "G:") itens.push_back(&item);
        std::stable_sort(itens.begin(), itens.end(),
                         [](const RecordedItem* a, const RecordedItem* b) {
                             return a->box.top() < b->box.top();
                         });
        QStringList textos;
        for (const RecordedItem* item : itens) textos << item->text;
        return textos;
    }

    rowset::RowSet rows{"Dados"};
    Report report;
};

TEST_F(Quebras, GrupoMantidoJuntoVaiInteiroComAsAssinaturas) {
    // Captions 5, A: 5 + 100, B: 5 + 50 -> 165 used, 2.3 left; the signatures need 8.
    monta({{"A", 10}, {"B", 5}}, true, true);
    const RecordingCanvas canvas = record(report);
    ASSERT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(ordem(canvas, 0).last(), "9");
    EXPECT_EQ(ordem(canvas, 1),
              (QStringList{"LEGENDAS", "B", "10", "11", "12", "13", "14", "ASSINATURA"}));
    EXPECT_NEAR(canvas.findText(1, "LEGENDAS")->box.top(), kBodyTop, 1e-6);
}

TEST_F(Quebras, LinhasLevadasPelasAssinaturasLevamOCabecalhoDoGrupoEAsLegendas) {
    // One group too long to move whole: its last two lines go, under the captions and its heading.
    monta({{"A", 15}}, true, true);  // 5 + 5 + 150: 7.3 left
    const RecordingCanvas canvas = record(report);
    ASSERT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(ordem(canvas, 0).last(), "12");
    EXPECT_EQ(ordem(canvas, 1), (QStringList{"LEGENDAS", "A", "13", "14", "ASSINATURA"}));
}

TEST_F(Quebras, SemLegendasOCabecalhoDoGrupoVaiComAsLinhas) {
    monta({{"A", 16}}, false, true, false);  // 5 + 160: 2.3 left
    const RecordingCanvas canvas = record(report);
    ASSERT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(ordem(canvas, 1), (QStringList{"A", "14", "15", "ASSINATURA"}));
    EXPECT_NEAR(canvas.findText(1, "A")->box.top(), kBodyTop, 1e-6);
}

TEST_F(Quebras, CabecalhoNaoTerminaAPaginaSemASuaPrimeiraLinha) {
    // Captions 5, A: 5 + 150 -> 160 used; B's heading fits the 7.3 left, its first line does not.
    monta({{"A", 15}, {"B", 2}}, false, false);
    const RecordingCanvas canvas = record(report);
    ASSERT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(ordem(canvas, 0).last(), "14");
    EXPECT_EQ(ordem(canvas, 1), (QStringList{"LEGENDAS", "B", "15", "16"}));
}

TEST_F(Quebras, CabecalhosDeGruposAninhadosVaoJuntosParaAProximaPagina) {
    // A kept-together group that starts a new page takes the headings printed right above it.
    monta({{"A", 15}, {"B", 3}}, true, false);
    const RecordingCanvas canvas = record(report);
    ASSERT_EQ(canvas.pageCount(), 2);
    for (int pagina = 0; pagina < canvas.pageCount(); ++pagina)
        EXPECT_NE(ordem(canvas, pagina).last(), "B") << pagina;
    EXPECT_EQ(ordem(canvas, 1), (QStringList{"LEGENDAS", "B", "15", "16", "17"}));
}

}  // namespace
}  // namespace edumetra::report::test
