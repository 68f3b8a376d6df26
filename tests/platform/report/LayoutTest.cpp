#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "ReportFixture.h"

namespace edumetra::report {
namespace {

using namespace test;

// A landscape page: body from 26.35 (header 20) to 193.65 (footer 10), 167.3 mm.
void standardFrame(Report& report) {
    report.setPage(PageSetup::a4Landscape(6.35));
    report.pageHeader().setHeight(20);
    report.pageHeader().addLabel({10, 2, 100, 5}, "Cabeçalho", roman(11, true));
    report.pageFooter().setHeight(10);
    report.pageFooter().addPageNumber({243.7, 6.3, 16.7, 4}, roman(8));
}

TEST(ReportLayout, PageNofMCountsEveryPage) {
    rowset::RowSet rows("Dados");
    std::vector<std::vector<Cell>> data;
    for (int i = 0; i < 40; ++i) data.push_back({Cell(std::int32_t{i})});
    fillRows(rows, {{"N", FieldType::Integer}}, data);
    Report report;
    standardFrame(report);
    report.setPipeline(&rows);
    report.detail().setHeight(10);  // 16 rows fit a page: 16 + 16 + 8
    report.detail().addField({10, 0, 20, 4}, "N", roman());

    const RecordingCanvas canvas = record(report);

    ASSERT_EQ(canvas.pageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const QString number = QStringLiteral("Página %1 de 3").arg(page + 1);
        const RecordedItem* item = canvas.findText(page, number);
        ASSERT_NE(item, nullptr) << number.toStdString();
        EXPECT_NEAR(item->box.top(), 210 - 6.35 - 10 + 6.3, 1e-6);
        EXPECT_EQ(item->align, Align::Right);
        EXPECT_NE(canvas.findText(page, "Cabeçalho"), nullptr);
    }
    EXPECT_NE(canvas.findText(0, "15"), nullptr);
    EXPECT_NE(canvas.findText(1, "16"), nullptr);
    EXPECT_NE(canvas.findText(2, "39"), nullptr);
    EXPECT_NEAR(canvas.findText(1, "16")->box.top(), 26.35, 1e-6);
}

TEST(ReportLayout, FieldsPrintFormattedTextAndNothingForNull) {
    rowset::RowSet rows("Dados");
    fillRows(
        rows, {{"TITULO", FieldType::Text}, {"VALOR", FieldType::Double}},
        {{Cell("Receita"), Cell(-1234.5)}, {Cell("Linha vazia"), Cell()}, {Cell(), Cell(0.0)}});
    Report report;
    standardFrame(report);
    report.setPipeline(&rows);
    report.detail().setHeight(4);
    report.detail().addField({19.1, 0.3, 137.8, 3.7}, "TITULO", roman());
    report.detail().addField({164.8, 0.3, 31, 3.7}, "VALOR", roman(), Align::Right,
                             "#,0.00;-#,0.00");

    const RecordingCanvas canvas = record(report);

    const QStringList texts = canvas.texts(0);
    EXPECT_EQ(texts, (QStringList{"Cabeçalho", "Receita", "-1.234,50", "Linha vazia", "0,00",
                                  "Página 1 de 1"}));
    const RecordedItem* amount = canvas.findText(0, "-1.234,50");
    EXPECT_NEAR(amount->box.left(), 6.35 + 164.8, 1e-6);
    EXPECT_NEAR(amount->box.top(), 26.35 + 0.3, 1e-6);
    EXPECT_EQ(amount->family, "Roman 20cpi");
    EXPECT_NEAR(canvas.findText(0, "0,00")->box.top(), 26.35 + 8 + 0.3, 1e-6);
}

TEST(ReportLayout, HandlersChangeFontVisibilityAndText) {
    rowset::RowSet rows("Dados");
    fillRows(rows, {{"TITULO", FieldType::Text}},
             {{Cell("       IMPOSTOS")},
              {Cell("           1112.01.00 - IPTU")},
              {Cell("OCULTA")},
              {Cell("Total")}});
    Report report;
    standardFrame(report);
    report.setPipeline(&rows);
    Label& unit =
        report.pageHeader().addLabel({254.5, 13.5, 5.9, 4}, "R$ 1", roman(), Align::Right);
    int unitIndex = 1;
    report.setBeforePrint([&] { unit.setText(unitIndex != 0 ? "R$ 1000" : "R$ 1"); });
    Band& detail = report.detail();
    detail.setHeight(4);
    DataField& caption = detail.addField({19.1, 0.3, 137.8, 3.7}, "TITULO", roman());
    detail.setBeforePrint([&] {
        const QString text = QString::fromStdString(rows.value("TITULO").asString());
        detail.setVisible(text != "OCULTA");
        caption.setBold(!text.left(10).trimmed().isEmpty());
    });

    const RecordingCanvas canvas = record(report);

    EXPECT_NE(canvas.findText(0, "R$ 1000"), nullptr);
    EXPECT_TRUE(canvas.findText(0, "       IMPOSTOS")->bold);
    EXPECT_FALSE(canvas.findText(0, "           1112.01.00 - IPTU")->bold);
    EXPECT_EQ(canvas.findText(0, "OCULTA"), nullptr);
    const RecordedItem* total = canvas.findText(0, "Total");
    EXPECT_TRUE(total->bold);
    EXPECT_NEAR(total->box.top(), 26.35 + 8 + 0.3, 1e-6);  // the hidden row took no space
}

TEST(ReportLayout, HiddenRegionHidesItsContent) {
    rowset::RowSet rows("Dados");
    fillRows(rows, {{"N", FieldType::Integer}}, {{Cell(std::int32_t{1})}});
    Report report;
    standardFrame(report);
    report.setPipeline(&rows);
    report.detail().setHeight(4);
    report.summary().setHeight(40);
    const char* names[] = {"Esquerda", "Centro", "Direita"};
    const double lefts[] = {42.1, 109.0, 176.5};
    std::vector<Region*> regions;
    for (int i = 0; i < 3; ++i) {
        Region& region = report.summary().addRegion({lefts[i], 19.2, 64.0, 20.6});
        region.addRule(3.4, 4.8, 57.2, 2);
        region.addLabel({3.4, 7.2, 57.2, 3.5}, names[i], FontSpec{"Draft 10cpi", 8}, Align::Center);
        regions.push_back(&region);
    }
    regions[0]->setVisible(false);
    regions[2]->setVisible(false);

    const RecordingCanvas canvas = record(report);

    EXPECT_EQ(canvas.findText(0, "Esquerda"), nullptr);
    EXPECT_EQ(canvas.findText(0, "Direita"), nullptr);
    const RecordedItem* centre = canvas.findText(0, "Centro");
    ASSERT_NE(centre, nullptr);
    EXPECT_NEAR(centre->box.left(), 6.35 + 109.0 + 3.4, 1e-6);
    EXPECT_NEAR(centre->box.top(), 26.35 + 4 + 19.2 + 7.2, 1e-6);
    int rules = 0;
    for (const RecordedItem& item : canvas.items(0))
        if (item.kind == ItemKind::Line) {
            ++rules;
            EXPECT_DOUBLE_EQ(item.penWidth, 2);
        }
    EXPECT_EQ(rules, 1);
}

TEST(ReportLayout, WrappedTextStretchesADynamicBand) {
    rowset::RowSet rows("Dados");
    const QString longText = QString("palavra ").repeated(30).trimmed();
    fillRows(rows, {{"TITULO", FieldType::Text}},
             {{Cell(longText.toStdString())}, {Cell("curta")}});
    Report report;
    standardFrame(report);
    report.setPipeline(&rows);
    report.detail().setHeight(4);
    report.detail().setDynamicHeight(true);
    report.detail().addField({10, 0, 40, 4}, "TITULO", roman()).setWordWrap(true);

    const RecordingCanvas canvas = record(report);

    const std::vector<PlacedText> texts = allTexts(canvas);
    ASSERT_EQ(indexOf(texts, longText), -1);  // never printed as one line
    const PlacedText& first = texts[1];
    const QStringList lines = first.text.split('\n');
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines.join(' ').toStdString(), longText.toStdString());
    const TextMetrics metrics;
    for (const QString& line : lines) EXPECT_LE(metrics.widthMm(line, roman()), 40.0);
    const double lineHeight = metrics.lineHeightMm(roman());
    EXPECT_NEAR(canvas.findText(0, "curta")->box.top(), 26.35 + lineHeight * lines.size(), 1e-6);
}

TEST(ReportLayout, EmptyPipelinePrintsTheNoDataMessage) {
    rowset::RowSet rows("Dados");
    fillRows(rows, {{"N", FieldType::Integer}}, {});
    Report report;
    standardFrame(report);
    report.setPipeline(&rows);
    report.detail().setHeight(4);
    report.detail().addField({10, 0, 20, 4}, "N", roman());

    const RecordingCanvas canvas = record(report);

    ASSERT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(canvas.texts(0), QStringList{"Nenhum registro para imprimir"});
    report.setNoDataText("Sem dados");
    EXPECT_EQ(record(report).texts(0), QStringList{"Sem dados"});
}

TEST(ReportLayout, BlobImageKeepsItsAspectRatioCentred) {
    QImage emblem(40, 20, QImage::Format_RGB32);
    emblem.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    emblem.save(&buffer, "PNG");
    rowset::RowSet logo("LOGO");
    fillRows(logo, {{"LOGO", FieldType::Blob}}, {{Cell(rowset::Bytes(png.begin(), png.end()))}});
    rowset::RowSet rows("Dados");
    fillRows(rows, {{"N", FieldType::Integer}}, {{Cell(std::int32_t{1})}});
    Report report;
    standardFrame(report);
    report.setPipeline(&rows);
    report.pageHeader().addImage({18.5, 2.9, 18.0, 17.5}, "LOGO", &logo);
    report.detail().setHeight(4);

    const RecordingCanvas canvas = record(report);

    const RecordedItem* image = nullptr;
    for (const RecordedItem& item : canvas.items(0))
        if (item.kind == ItemKind::Image) image = &item;
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->box.width(), 18.0, 1e-6);
    EXPECT_NEAR(image->box.height(), 9.0, 1e-6);
    EXPECT_NEAR(image->box.left(), 6.35 + 18.5, 1e-6);
    EXPECT_NEAR(image->box.top(), 6.35 + 2.9 + (17.5 - 9.0) / 2, 1e-6);
}

TEST(ReportLayout, ShadingAlternatesThroughAHandler) {
    rowset::RowSet rows("Dados");
    fillRows(rows, {{"N", FieldType::Integer}},
             {{Cell(std::int32_t{1})},
              {Cell(std::int32_t{2})},
              {Cell(std::int32_t{3})},
              {Cell(std::int32_t{4})}});
    Report report;
    standardFrame(report);
    report.setPipeline(&rows);
    Band& detail = report.detail();
    detail.setHeight(4);
    Shape& shade = detail.addShape({5.3, 0, 273.3, 4}, QColor(233, 233, 233));
    shade.setVisible(false);
    detail.addField({10, 0, 20, 4}, "N", roman());
    detail.setBeforePrint([&] { shade.setVisible(!shade.visible()); });

    const RecordingCanvas canvas = record(report);

    std::vector<double> shadedTops;
    for (const RecordedItem& item : canvas.items(0))
        if (item.kind == ItemKind::Rect) {
            EXPECT_EQ(item.color, QColor(233, 233, 233));
            shadedTops.push_back(item.box.top());
        }
    ASSERT_EQ(shadedTops.size(), 2u);
    EXPECT_NEAR(shadedTops[0], 26.35, 1e-6);
    EXPECT_NEAR(shadedTops[1], 26.35 + 8, 1e-6);
}

}  // namespace
}  // namespace edumetra::report
