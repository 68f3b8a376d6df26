#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace edumetra::report {
namespace {

using namespace test;

// The item printed with this text on the page, and the point at its middle.
const DrawItem* printed(const Document& doc, int page, const QString& text) {
    for (const DrawItem& item : doc.pages.at(static_cast<std::size_t>(page)).items)
        if (item.kind == ItemKind::Text && item.text() == text) return &item;
    return nullptr;
}

class PrintedValueOrigin : public ::testing::Test {
protected:
    void SetUp() override {
        report.setPage(PageSetup::a4Landscape(6.35));
        // Stored in another order than printed: the index decides the rows' positions.
        std::vector<std::vector<Cell>> data;
        for (int i = 60; i >= 1; --i)
            data.push_back(
                {Cell(std::int32_t{i}), Cell("Linha " + std::to_string(i)), Cell(10.0 * i)});
        fillRows(rows,
                 {{"SEQ", FieldType::Integer},
                  {"TITULO", FieldType::Text},
                  {"VALOR", FieldType::Double}},
                 data);
        rows.setIndexFieldNames("SEQ");
        report.setPipeline(&rows);
        report.title().setHeight(6);
        report.title().addLabel({0, 0, 100, 5}, "Título do relatório", roman(10, true));
        report.detail().setHeight(5);
        report.detail().addField({0, 0, 80, 4}, "TITULO", roman());
        report.detail().addField({100, 0, 30, 4}, "VALOR", roman(), Align::Right, "#,0.00");
    }

    rowset::RowSet rows{"cdsLinhas"};
    Report report;
};

TEST_F(PrintedValueOrigin, EachDataFieldCarriesItsRowSetRowAndFieldOnEveryPage) {
    const Document doc = layoutReport(report);
    ASSERT_GE(doc.pages.size(), 2u);

    // Row 7 in the index order (stored 54th) on page 1; row 60 on the last page.
    const DrawItem* setimo = printed(doc, 0, "70,00");
    ASSERT_NE(setimo, nullptr);
    EXPECT_EQ(setimo->origin, (ValueOrigin{"cdsLinhas", 7, "VALOR"}));
    const int last = static_cast<int>(doc.pages.size()) - 1;
    const DrawItem* ultimo = printed(doc, last, "600,00");
    ASSERT_NE(ultimo, nullptr);
    EXPECT_EQ(ultimo->origin, (ValueOrigin{"cdsLinhas", 60, "VALOR"}));
    EXPECT_EQ(printed(doc, last, "Linha 60")->origin, (ValueOrigin{"cdsLinhas", 60, "TITULO"}));
    // A label carries none.
    EXPECT_TRUE(printed(doc, 0, "Título do relatório")->origin.empty());
}

TEST_F(PrintedValueOrigin, ValueAtFindsTheFieldUnderThePointAndNothingElse) {
    const Document doc = layoutReport(report);
    const DrawItem* setimo = printed(doc, 0, "70,00");
    ASSERT_NE(setimo, nullptr);

    const DrawItem* found = valueAt(doc, 0, setimo->box.center());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->origin, (ValueOrigin{"cdsLinhas", 7, "VALOR"}));
    // The label, the blank between columns, a page that does not exist: nothing.
    EXPECT_EQ(valueAt(doc, 0, printed(doc, 0, "Título do relatório")->box.center()), nullptr);
    EXPECT_EQ(valueAt(doc, 0, QPointF(6.35 + 90, setimo->box.center().y())), nullptr);
    EXPECT_EQ(valueAt(doc, 99, setimo->box.center()), nullptr);
}

TEST_F(PrintedValueOrigin, SumsCarryTheRowsTheyAdd) {
    // Groups of ten rows by tens (SEQ 1-9 → 0, 10-19 → 1, ...), a sum under each, one at the end.
    rowset::RowSet dezenas{"cdsDezenas"};
    std::vector<std::vector<Cell>> data;
    for (int i = 1; i <= 25; ++i) data.push_back({Cell(std::int32_t{i / 10}), Cell(1.0 * i)});
    fillRows(dezenas, {{"DEZENA", FieldType::Integer}, {"VALOR", FieldType::Double}}, data);
    Report somas;
    somas.setPage(PageSetup::a4Landscape(6.35));
    somas.setPipeline(&dezenas);
    Group& dezena = somas.addGroup("DEZENA");
    somas.detail().setHeight(5);
    somas.detail().addField({100, 0, 30, 4}, "VALOR", roman(), Align::Right, "#,0.00");
    dezena.footer().setHeight(5);
    dezena.footer().addSum({100, 0, 30, 4}, "VALOR", &dezena, roman(8, true), "#,0.00");
    somas.summary().setHeight(5);
    somas.summary().addSum({100, 0, 30, 4}, "VALOR", nullptr, roman(8, true), "#,0.00");

    const Document doc = layoutReport(somas);
    struct Caso {
        const char* texto;
        ValueOrigin origem;
    } casos[] = {
        {"45,00", {"cdsDezenas", 1, "VALOR", 9}},     // 1 + ... + 9
        {"145,00", {"cdsDezenas", 10, "VALOR", 19}},  // 10 + ... + 19
        {"135,00", {"cdsDezenas", 20, "VALOR", 25}},  // 20 + ... + 25
        {"325,00", {"cdsDezenas", 1, "VALOR", 25}},   // the whole report
    };
    for (const Caso& caso : casos) {
        const DrawItem* item = nullptr;
        for (int p = 0; p < static_cast<int>(doc.pages.size()) && !item; ++p)
            item = printed(doc, p, QString::fromUtf8(caso.texto));
        ASSERT_NE(item, nullptr) << caso.texto;
        EXPECT_EQ(item->origin, caso.origem) << caso.texto;
    }
}

TEST_F(PrintedValueOrigin, SubReportFieldsNameTheirOwnRowSet) {
    rowset::RowSet child{"cdsFilho"};
    fillRows(child, {{"ACUMULADO", FieldType::Double}}, {{Cell(1.5)}, {Cell(2.5)}});
    report.summary().setHeight(12);
    report.summary().setDynamicHeight(true);
    SubReport& sub = report.summary().addSubReport({0, 0, 200, 5});
    sub.report().setPipeline(&child);
    sub.report().detail().setHeight(5);
    sub.report().detail().addField({100, 0, 30, 4}, "ACUMULADO", roman(), Align::Right, "#,0.00");

    const Document doc = layoutReport(report);
    const int last = static_cast<int>(doc.pages.size()) - 1;
    const DrawItem* segundo = printed(doc, last, "2,50");
    ASSERT_NE(segundo, nullptr);
    EXPECT_EQ(segundo->origin, (ValueOrigin{"cdsFilho", 2, "ACUMULADO"}));
}

}  // namespace
}  // namespace edumetra::report
