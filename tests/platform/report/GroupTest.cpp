/*
 * Checks how a report splits its rows into groups: totals printed ahead of their rows, page
 * breaks, reprinted headers, groups kept whole and repeated totals left blank. The fixture sets up
 * the page, the detail band and the link to the rows. A test then fills the rows, adds its groups
 * from outer to inner, and records the report on a canvas whose texts and positions it compares.
 * The positions follow from band heights added up from the top of the body.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace edumetra::report {
namespace {

using namespace test;

constexpr double kBodyTop = 6.35 + 20;

// Rows of two sections (QUADRO 1 and 2) with sources (FONTE) inside, VALOR per row.
class GroupedReport : public ::testing::Test {
protected:
    // The rows are still empty when they are attached here. That works because the report reads
    // them when it is recorded, so a test has to call fill before record.
    void SetUp() override {
        report.setPage(PageSetup::a4Landscape(6.35));
        report.pageHeader().setHeight(20);
        report.pageHeader().addLabel({10, 2, 100, 5}, "Cabeçalho", roman(11, true));
        report.pageFooter().setHeight(10);
        report.pageFooter().addPageNumber({243.7, 6.3, 16.7, 4}, roman(8));
        report.setPipeline(&rows);
        report.detail().setHeight(10);
        report.detail().addField({20, 0, 80, 4}, "NOME", roman());
        report.detail().addField({180, 0, 30, 4}, "VALOR", roman(), Align::Right, "#,0.00;-#,0.00");
    }

    // Rows print in the order given, so the data keeps equal QUADRO and FONTE values next to each
    // other.
    void fill(const std::vector<std::tuple<int, std::string, std::string, double>>& data) {
        std::vector<std::vector<Cell>> table;
        for (const auto& [quadro, fonte, nome, valor] : data)
            table.push_back({Cell(std::int32_t{quadro}), Cell(fonte), Cell(nome), Cell(valor)});
        fillRows(rows,
                 {{"QUADRO", FieldType::Integer},
                  {"FONTE", FieldType::Text},
                  {"NOME", FieldType::Text},
                  {"VALOR", FieldType::Double}},
                 table);
    }

    rowset::RowSet rows{"Dados"};
    Report report;
};

TEST_F(GroupedReport, LookAheadTotalsPrintAboveTheirRows) {
    fill({{1, "01", "a", 10.0}, {1, "01", "b", 5.5}, {1, "02", "c", 1000.0}, {2, "01", "d", -3.0}});
    // Groups nest in the order they are added, so QUADRO is the outer one and FONTE breaks inside
    // it.
    Group& quadro = report.addGroup("QUADRO");
    quadro.header().setHeight(5);
    quadro.header().addField({5, 0, 10, 4}, "QUADRO", roman(8, true));
    // The group passed to addSum sets which rows are added up. The header prints before those
    // rows, so the sum must be known ahead: 10 + 5.5 + 1000 gives 1.015,50 for QUADRO 1.
    quadro.header().addSum({180, 0, 30, 4}, "VALOR", &quadro, roman(8, true), "#,0.00;-#,0.00");
    Group& fonte = report.addGroup("FONTE");
    fonte.header().setHeight(5);
    fonte.header().addField({10, 0, 10, 4}, "FONTE", roman(8, true));
    fonte.header().addSum({180, 0, 30, 4}, "VALOR", &fonte, roman(8, true), "#,0.00;-#,0.00");
    fonte.footer().setHeight(5);
    fonte.footer().addLabel({10, 0, 30, 4}, "fim fonte", roman());
    report.summary().setHeight(5);
    report.summary().addLabel({5, 0, 20, 4}, "TOTAL:", roman(8, true));
    // A null group means the whole report: 1015.5 - 3 = 1012.5.
    report.summary().addSum({180, 0, 30, 4}, "VALOR", nullptr, roman(8, true), "#,0.00;-#,0.00");

    const RecordingCanvas canvas = record(report);

    QStringList body = canvas.texts(0);
    // Drops the page header and the page number. The bands add up to 85, well inside the body, so
    // there is one page and just one of each to drop.
    body.removeFirst();
    body.removeLast();
    EXPECT_EQ(body,
              (QStringList{"1",        "1.015,50",  "01",        "15,50",  "a",        "10,00",
                           "b",        "5,50",      "fim fonte", "02",     "1.000,00", "c",
                           "1.000,00", "fim fonte", "2",         "-3,00",  "01",       "-3,00",
                           "d",        "-3,00",     "fim fonte", "TOTAL:", "1.012,50"}));
}

TEST_F(GroupedReport, GroupStartsOnNewPageAndHeaderIsReprinted) {
    std::vector<std::tuple<int, std::string, std::string, double>> data;
    // Twenty rows overflow the 16 that fit, so the first section runs on to a second page with
    // rows 16 to 19. The second section then opens page three although page two still has room.
    for (int i = 0; i < 20; ++i) data.emplace_back(1, "01", "linha " + std::to_string(i), 1.0);
    data.emplace_back(2, "01", "segunda", 2.0);
    fill(data);
    Group& quadro = report.addGroup("QUADRO");
    quadro.setNewPage(true);
    quadro.setReprintHeader(true);
    quadro.header().setHeight(7.3);  // 167.3 - 7.3: 16 rows on the first page
    quadro.header().addLabel({19.1, 0, 40, 4}, "Discriminação", roman(8, true));
    Label& section = quadro.header().addLabel({100, 0, 40, 4}, "", roman(8, true));
    // Runs before the header prints, reprints included, and reads the row the report is standing
    // on. The reprint on page two must therefore still find QUADRO 1. The label and the rows are
    // captured by reference and have to be alive while recording.
    quadro.header().setBeforePrint(
        [&] { section.setText("Seção " + rows.value("QUADRO").asString()); });

    const RecordingCanvas canvas = record(report);

    // A count of 3 also shows that the new-page setting does not put a blank page before the first
    // group.
    ASSERT_EQ(canvas.pageCount(), 3);
    const std::vector<QString> expectedSection = {"Seção 1", "Seção 1", "Seção 2"};
    for (int page = 0; page < 3; ++page) {
        const RecordedItem* heading = canvas.findText(page, "Discriminação");
        ASSERT_NE(heading, nullptr) << "page " << page;
        EXPECT_NEAR(heading->box.top(), kBodyTop, 1e-6);
        EXPECT_NE(canvas.findText(page, expectedSection[static_cast<std::size_t>(page)]), nullptr)
            << page;
    }
    EXPECT_NE(canvas.findText(0, "linha 15"), nullptr);
    EXPECT_NEAR(canvas.findText(1, "linha 16")->box.top(), kBodyTop + 7.3, 1e-6);
    EXPECT_NEAR(canvas.findText(2, "segunda")->box.top(), kBodyTop + 7.3, 1e-6);
}

TEST_F(GroupedReport, KeepTogetherMovesAGroupThatWouldSplit) {
    std::vector<std::tuple<int, std::string, std::string, double>> data;
    // Group A takes 5 + 100 = 105, leaving 62.3. Group B needs 5 + 80 = 85, so it does not fit
    // there but does fit on a page of its own.
    for (int i = 0; i < 10; ++i) data.emplace_back(1, "A", "a" + std::to_string(i), 1.0);
    for (int i = 0; i < 8; ++i) data.emplace_back(1, "B", "b" + std::to_string(i), 1.0);
    fill(data);
    Group& fonte = report.addGroup("FONTE");
    fonte.header().setHeight(5);
    fonte.header().addField({10, 0, 10, 4}, "FONTE", roman(8, true));

    const RecordingCanvas split = record(report);
    ASSERT_EQ(split.pageCount(), 2);
    EXPECT_NE(split.findText(0, "B"), nullptr);  // without keep-together group B starts on page 1

    // Changing the setting and recording again repeats the layout from the start. Both runs take
    // two pages, so it is the place of B that shows the difference, not the page count.
    fonte.setKeepTogether(true);
    const RecordingCanvas kept = record(report);
    ASSERT_EQ(kept.pageCount(), 2);
    EXPECT_EQ(kept.findText(0, "B"), nullptr);
    EXPECT_NEAR(kept.findText(1, "B")->box.top(), kBodyTop, 1e-6);
    EXPECT_NE(kept.findText(1, "b0"), nullptr);
    EXPECT_NE(kept.findText(1, "b7"), nullptr);
}

TEST_F(GroupedReport, RepeatedTotalIsSuppressed) {
    // The first two sources have equal totals although they are different groups; the third
    // differs and must print again.
    fill({{1, "01", "a", 7.0}, {1, "02", "b", 7.0}, {1, "03", "c", 8.0}});
    Group& fonte = report.addGroup("FONTE");
    fonte.header().setHeight(5);
    fonte.header().addField({10, 0, 10, 4}, "FONTE", roman(8, true));
    fonte.header()
        .addSum({120, 0, 30, 4}, "VALOR", &fonte, roman(8, true), "#,0.00;-#,0.00")
        .setSuppressRepeated(true);

    const RecordingCanvas canvas = record(report);

    // Totals are picked out by their left edge, the margin of 6.35 plus 120, which keeps them
    // apart from the VALOR column at 180.
    std::vector<double> totalTops;
    for (const RecordedItem& item : canvas.items(0))
        if (item.kind == ItemKind::Text && std::abs(item.box.left() - (6.35 + 120)) < 1e-6)
            totalTops.push_back(item.box.top());
    ASSERT_EQ(totalTops.size(), 2u);  // 7,00 / (blank) / 8,00
    EXPECT_NEAR(totalTops[0], kBodyTop, 1e-6);
    // A group takes 5 + 10 = 15, so the third header starts at 30. The blanked total removes the
    // text, not the space of its header.
    EXPECT_NEAR(totalTops[1], kBodyTop + 30, 1e-6);
}

}  // namespace
}  // namespace edumetra::report
