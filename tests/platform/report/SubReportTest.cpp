#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace edumetra::report {
namespace {

using namespace test;

constexpr double kBodyTop = 6.35 + 20;
constexpr double kBodyBottom = 210 - 6.35 - 10;

class SubReportLayout : public ::testing::Test {
protected:
    void SetUp() override {
        report.setPage(PageSetup::a4Landscape(6.35));
        report.pageHeader().setHeight(20);
        report.pageHeader().addLabel({10, 2, 100, 5}, "Cabeçalho", roman(11, true));
        report.pageFooter().setHeight(10);
        report.pageFooter().addPageNumber({243.7, 6.3, 16.7, 4}, roman(8));
        fillRows(main, {{"N", FieldType::Integer}}, {{Cell(std::int32_t{1})}});
        report.setPipeline(&main);
        report.detail().setHeight(4);
        report.detail().addLabel({5, 0, 30, 4}, "detalhe", roman());
    }

    // A summary band holding a sub-report over `childRows` lines, and a label below it.
    SubReport& addSubReportToSummary(int childRows) {
        std::vector<std::vector<Cell>> data;
        for (int i = 0; i < childRows; ++i)
            data.push_back({Cell("VAA" + std::to_string(i)), Cell(1000.0 * (i + 1))});
        fillRows(child, {{"TITULO", FieldType::Text}, {"ACUMULADO", FieldType::Double}}, data);
        Band& summary = report.summary();
        summary.setHeight(20);
        summary.setDynamicHeight(true);
        summary.addLabel({5, 0, 30, 4}, "TOTAL:", roman(8, true));
        SubReport& sub = summary.addSubReport({0, 5, 270, 5});
        Report& r = sub.report();
        r.setPipeline(&child);
        r.title().setHeight(8);
        r.title().addLabel({0, 1, 270, 5}, "Receitas da Complementação do Fundeb (*)",
                           roman(12, true), Align::Center);
        r.detail().setHeight(5);
        r.detail().addField({22.5, 0, 100, 4}, "TITULO", roman(9, true));
        r.detail().addField({204.8, 0, 26.7, 4}, "ACUMULADO", roman(), Align::Right,
                            "#,0.00;-#,0.00");
        r.summary().setHeight(6);
        r.summary().addLabel({0, 1, 200, 5}, "(*) Nota", roman(10));
        Label& below = summary.addLabel({42.1, 12, 60, 4}, "Assinatura", roman());
        below.setShiftRelativeTo(&sub);
        return sub;
    }

    rowset::RowSet main{"Dados"};
    rowset::RowSet child{"Dados1"};
    Report report;
};

TEST_F(SubReportLayout, BandStretchesToTheSubReportAndShiftsWhatFollows) {
    addSubReportToSummary(3);

    const RecordingCanvas canvas = record(report);

    ASSERT_EQ(canvas.pageCount(), 1);
    const double summaryTop = kBodyTop + 4;
    const double subTop = summaryTop + 5;
    EXPECT_NEAR(canvas.findText(0, "Receitas da Complementação do Fundeb (*)")->box.top(),
                subTop + 1, 1e-6);
    EXPECT_NEAR(canvas.findText(0, "VAA0")->box.top(), subTop + 8, 1e-6);
    EXPECT_NEAR(canvas.findText(0, "VAA2")->box.top(), subTop + 18, 1e-6);
    EXPECT_NEAR(canvas.findText(0, "3.000,00")->box.left(), 6.35 + 204.8, 1e-6);
    EXPECT_NEAR(canvas.findText(0, "(*) Nota")->box.top(), subTop + 23 + 1, 1e-6);
    // The sub-report printed 8 + 15 + 6 = 29 mm instead of its designed 5: the label moves down 24.
    EXPECT_NEAR(canvas.findText(0, "Assinatura")->box.top(), summaryTop + 12 + 24, 1e-6);
}

TEST_F(SubReportLayout, LongSubReportFlowsAcrossPagesBetweenItsLines) {
    addSubReportToSummary(80);  // 8 + 400 + 6 mm of child bands

    const RecordingCanvas canvas = record(report);

    ASSERT_EQ(canvas.pageCount(), 3);
    const std::vector<PlacedText> texts = allTexts(canvas);
    double previousTop = 0;
    int previousPage = 0;
    for (int i = 0; i < 80; ++i) {
        const int at = indexOf(texts, QString("VAA%1").arg(i));
        ASSERT_GE(at, 0) << i;
        const PlacedText& line = texts[static_cast<std::size_t>(at)];
        EXPECT_LE(line.box.top() + 5, kBodyBottom + 1e-6) << i;  // never runs into the footer
        if (i == 0) {
            EXPECT_EQ(line.page, 0);
        } else if (line.page == previousPage)
            EXPECT_NEAR(line.box.top() - previousTop, 5, 1e-6) << i;
        else
            EXPECT_NEAR(line.box.top(), kBodyTop, 1e-6) << i;
        previousTop = line.box.top();
        previousPage = line.page;
    }
    for (int page = 0; page < 3; ++page) {
        EXPECT_NE(canvas.findText(page, "Cabeçalho"), nullptr);
        EXPECT_NE(canvas.findText(page, QString("Página %1 de 3").arg(page + 1)), nullptr);
    }
    const int note = indexOf(texts, "(*) Nota");
    const int signature = indexOf(texts, "Assinatura");
    EXPECT_EQ(texts[static_cast<std::size_t>(note)].page, 2);
    EXPECT_EQ(texts[static_cast<std::size_t>(signature)].page, 2);
    EXPECT_GT(texts[static_cast<std::size_t>(signature)].box.top(),
              texts[static_cast<std::size_t>(note)].box.top());
}

TEST_F(SubReportLayout, SideBySideSubReportsGrowTheBandToTheTaller) {
    rowset::RowSet left("DadosA1");
    rowset::RowSet right("DadosA2");
    fillRows(left, {{"TITULO", FieldType::Text}}, {{Cell("L1")}, {Cell("L2")}, {Cell("L3")}});
    fillRows(right, {{"TITULO", FieldType::Text}}, {{Cell("R1")}});
    Group& group = report.addGroup("N");
    group.header().setHeight(5);
    group.header().setDynamicHeight(true);
    for (auto [rows, x] : {std::pair{&left, 18.8}, std::pair{&right, 152.1}}) {
        SubReport& sub = group.header().addSubReport({x, 0, 125, 5});
        sub.report().setPipeline(rows);
        sub.report().detail().setHeight(3.4);
        sub.report().detail().addField({0, 0, 90, 3.4}, "TITULO", roman());
    }

    const RecordingCanvas canvas = record(report);

    EXPECT_NEAR(canvas.findText(0, "L1")->box.top(), kBodyTop, 1e-6);
    EXPECT_NEAR(canvas.findText(0, "R1")->box.top(), kBodyTop, 1e-6);
    EXPECT_NEAR(canvas.findText(0, "R1")->box.left(), 6.35 + 152.1, 1e-6);
    EXPECT_NEAR(canvas.findText(0, "detalhe")->box.top(), kBodyTop + 3 * 3.4, 1e-6);
}

}  // namespace
}  // namespace edumetra::report
