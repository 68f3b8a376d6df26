// Keeping text inside its box (clip, shrink to fit) and keeping a summary with the end of the
// table (tightening its blank, moving the last rows with it).

#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace edumetra::report::test {
namespace {

constexpr double kBodyTop = 6.35 + 20;  // page header 20 high

// A4 landscape is 210 high. Less two margins of 6.35, the header of 20 and the footer of 10, that
// leaves a body of 167.3, the figure the row counts below depend on.
void frame(Report& report) {
    report.setPage(PageSetup::a4Landscape(6.35));
    report.pageHeader().setHeight(20);
    report.pageFooter().setHeight(10);
}

// Measures with the font that was recorded, so a shrunk text is judged at its printed size.
// Wrapped text arrives as one item with line breaks, hence the split and the maximum.
double widest(const RecordedItem& item) {
    const TextMetrics metrics;
    const FontSpec font{item.family, item.pointSize, item.bold, item.italic};
    double width = 0;
    for (const QString& line : item.text.split(u'\n'))
        width = std::max(width, metrics.widthMm(line, font));
    return width;
}

// Must stay wider than 59.3 mm at 7 points yet fit at some size from 4 points up; otherwise the
// two Shrink cases below would stop telling apart shrinking alone and shrinking followed by a cut.
const QString kLongo = QStringLiteral("FUNDO MUNICIPAL DE EDUCAÇÃO - RECURSOS PRÓPRIOS DO TESOURO");

TEST(TextFit, LongTextStaysInItsBoxShortTextIsUntouched) {
    struct Caso {
        TextFit fit;
        double minimo;
        QString texto;
        bool cabe;     // ends inside the box
        bool inteiro;  // printed whole
        bool menor;    // printed smaller than designed
    };
    // With a floor of 4 the long text shrinks until it fits whole. With a floor of 7 it reaches
    // the floor still too wide, so it is printed smaller and also cut.
    const Caso casos[] = {
        {TextFit::Overflow, 0, kLongo, false, true, false},
        {TextFit::Clip, 0, kLongo, true, false, false},
        {TextFit::Shrink, 4, kLongo, true, true, true},
        {TextFit::Shrink, 7, kLongo, true, false, true},
        {TextFit::Clip, 0, QStringLiteral("CURTO"), true, true, false},
        {TextFit::Shrink, 4, QStringLiteral("CURTO"), true, true, false},
    };
    for (const Caso& caso : casos) {
        Report report;
        frame(report);
        report.title().setHeight(5);
        // Both alignments are tried in one title band. The boxes span 10 to 69.3 and 100 to 159.3,
        // so they do not overlap.
        for (Align align : {Align::Left, Align::Right}) {
            Label& label = report.title().addLabel(
                {align == Align::Left ? 10.0 : 100.0, 0, 59.3, 4}, caso.texto, roman(8), align);
            label.setFit(caso.fit, caso.minimo);
        }
        // One row is enough to get a normal page, since an empty pipeline would print the no-data
        // message instead. The detail has no fields, so the two labels are the only texts on the
        // page.
        rowset::RowSet rows("Dados");
        fillRows(rows, {{"N", FieldType::Integer}}, {{Cell(std::int32_t{1})}});
        report.setPipeline(&rows);

        const RecordingCanvas canvas = record(report);

        int vistos = 0;
        for (const RecordedItem& item : canvas.items(0)) {
            if (item.kind != ItemKind::Text) continue;
            ++vistos;
            const std::string nome =
                item.text.toStdString() + " (" + std::to_string(static_cast<int>(caso.fit)) + ")";
            EXPECT_EQ(widest(item) <= item.box.width() + 1e-6, caso.cabe) << nome;
            EXPECT_EQ(item.text == caso.texto, caso.inteiro) << nome;
            if (!caso.inteiro) {
                // A cut text ends in the single ellipsis character, not in three dots.
                EXPECT_TRUE(item.text.endsWith(QChar(0x2026))) << nome;
            }
            EXPECT_EQ(item.pointSize < 8, caso.menor) << nome;
            if (caso.menor) {
                EXPECT_GE(item.pointSize, caso.minimo - 1e-9) << nome;
            }
            // A smaller text keeps its baseline: it moves down, never up.
            EXPECT_GE(item.box.top(), kBodyTop - 1e-9) << nome;
        }
        // Without this count the loop would pass even if no label had been printed.
        EXPECT_EQ(vistos, 2);
    }
}

// Rows 10 high, a body of 167.3: 16 rows fill 160, leaving 7.3.
struct Assinado : ::testing::Test {
    // Row i prints the number i, so a test can tell from the text which rows moved. Call it once
    // per test: it adds a field and a label to the same report.
    void monta(int linhas) {
        std::vector<std::vector<Cell>> data;
        for (int i = 0; i < linhas; ++i) data.push_back({Cell(std::int32_t{i})});
        fillRows(rows, {{"N", FieldType::Integer}}, data);
        frame(report);
        report.setPipeline(&rows);
        report.detail().setHeight(10);
        report.detail().addField({10, 0, 20, 4}, "N", roman());
        Band& summary = report.summary();
        summary.setHeight(30);
        summary.addLabel({10, 24, 60, 4}, "ASSINATURA", roman());  // 24 blank above it
    }
    // Declared before the report so that it is destroyed after it, as the report is given a
    // pointer to these rows.
    rowset::RowSet rows{"Dados"};
    Report report;
};

TEST_F(Assinado, SummaryTightensItsBlankToStayWithTheTable) {
    monta(15);  // 150 used, 17.3 left: 30 does not fit, the signature's 6 does
    EXPECT_EQ(record(report).pageCount(), 2);

    // The blank of 24 may now shrink to as little as 2, so the summary needs 2 + 6 = 8 of the 17.3
    // left. The same report is then laid out again.
    report.summary().setTightenTo(2);
    const RecordingCanvas canvas = record(report);
    ASSERT_EQ(canvas.pageCount(), 1);
    const RecordedItem* assinatura = canvas.findText(0, "ASSINATURA");
    ASSERT_NE(assinatura, nullptr);
    EXPECT_LE(assinatura->box.bottom(), kBodyTop + 167.3 + 1e-6);
    // The signature must stay at least 2 below the last row, which ends at 150.
    EXPECT_GE(assinatura->box.top(), kBodyTop + 150 + 2 - 1e-6);
}

TEST_F(Assinado, SummaryTooTallForThePageTakesTheLastRowsWithIt) {
    monta(16);  // 7.3 left: even tightened to 2 the summary needs 8
    report.summary().setTightenTo(2);
    // When even the tightened summary does not fit, the last two rows, 14 and 15, leave page one
    // with it, so the signature does not stand alone on a page.
    report.summary().setKeepWith(2);

    const RecordingCanvas canvas = record(report);

    ASSERT_EQ(canvas.pageCount(), 2);
    EXPECT_NE(canvas.findText(0, "13"), nullptr);
    EXPECT_EQ(canvas.findText(0, "14"), nullptr);
    ASSERT_NE(canvas.findText(1, "14"), nullptr);
    EXPECT_NEAR(canvas.findText(1, "14")->box.top(), kBodyTop, 1e-6);
    EXPECT_NEAR(canvas.findText(1, "15")->box.top(), kBodyTop + 10, 1e-6);
    ASSERT_NE(canvas.findText(1, "ASSINATURA"), nullptr);
    // Two rows take 20, and the blank is back to its full 24 because the new page has room for it.
    EXPECT_NEAR(canvas.findText(1, "ASSINATURA")->box.top(), kBodyTop + 20 + 24,
                1e-6);  // untightened there
}

TEST(KeepWith, AGroupHeaderGoesWithTheLinesUnderIt) {
    // Group A: a header 5 high and 13 rows; group B: a header and 2 rows. 160 used, 7.3 left.
    std::vector<std::vector<Cell>> data;
    // Rows 0 to 12 belong to A and take 5 + 130 = 135; rows 13 and 14 belong to B and take 5 + 20
    // = 25.
    for (int i = 0; i < 15; ++i) data.push_back({Cell(i < 13 ? "A" : "B"), Cell(std::int32_t{i})});
    rowset::RowSet rows("Dados");
    fillRows(rows, {{"G", FieldType::Text}, {"N", FieldType::Integer}}, data);
    Report report;
    frame(report);
    report.setPipeline(&rows);
    Group& grupo = report.addGroup("G");
    grupo.header().setHeight(5);
    grupo.header().addField({10, 0, 20, 4}, "G", roman(8, true));
    report.detail().setHeight(10);
    report.detail().addField({10, 0, 20, 4}, "N", roman());
    report.summary().setHeight(30);
    report.summary().addLabel({10, 24, 60, 4}, "ASSINATURA", roman());
    report.summary().setTightenTo(2);
    // The summary needs 8 and has 7.3, so rows 13 and 14 move. They are all of group B, and its
    // header has to move too or it would be left at the foot of page one with nothing under it.
    report.summary().setKeepWith(2);

    const RecordingCanvas canvas = record(report);

    ASSERT_EQ(canvas.pageCount(), 2);
    EXPECT_NE(canvas.findText(0, "12"), nullptr);
    EXPECT_EQ(canvas.findText(0, "B"), nullptr);
    ASSERT_NE(canvas.findText(1, "B"), nullptr);
    // Page two opens with the header of B, and its 5 push the rows to offsets 5 and 15.
    EXPECT_NEAR(canvas.findText(1, "B")->box.top(), kBodyTop, 1e-6);
    EXPECT_NEAR(canvas.findText(1, "13")->box.top(), kBodyTop + 5, 1e-6);
    EXPECT_NEAR(canvas.findText(1, "14")->box.top(), kBodyTop + 15, 1e-6);
    EXPECT_NE(canvas.findText(1, "ASSINATURA"), nullptr);
}

}  // namespace
}  // namespace edumetra::report::test
