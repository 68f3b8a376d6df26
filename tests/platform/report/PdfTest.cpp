#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include "ReportFixture.h"
#include "platform/report/Output.h"
#include "platform/report/Printer.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace edumetra::report {
namespace {

using namespace test;

// A tool's standard output; empty when it fails.
QString run(const std::string& program, const std::vector<std::string>& arguments) {
    const auto result = fixtures::runProcess(program, arguments);
    return result.status == 0 ? QString::fromStdString(result.out) : QString();
}

QString pdfText(const QString& path) {
    return QString::fromStdString(fixtures::pdfToText(path.toStdString()));
}

QString fileIn(const fixtures::TempFolder& folder, const char* name) {
    return QString::fromStdString((folder.path() / name).string());
}

// Thirty revenue lines, twenty a page: two pages.
void buildRevenueReport(Report& report, rowset::RowSet& rows) {
    std::vector<std::vector<Cell>> data;
    for (int i = 0; i < 30; ++i)
        data.push_back({Cell("Receita " + std::to_string(i)), Cell(1234.56 * (i + 1))});
    fillRows(rows, {{"TITULO", FieldType::Text}, {"VALOR", FieldType::Double}}, data);
    report.setPage(PageSetup::a4Landscape(6.35));
    report.setPipeline(&rows);
    report.pageHeader().setHeight(20);
    report.pageHeader().addLabel({18.8, 5, 241.6, 6}, "Receitas de Impostos", roman(11, true),
                                 Align::Center);
    report.pageHeader().addRule(18.8, 15, 241.6);
    report.pageFooter().setHeight(10);
    report.pageFooter().addLabel({18.8, 2, 200, 4}, "Base de Cálculo para Aplicação no Ensino",
                                 roman());
    report.pageFooter().addPageNumber({243.7, 6, 16.7, 4}, roman());
    report.detail().setHeight(8);  // 20 rows a page
    report.detail().addField({19.1, 0.3, 137.8, 3.7}, "TITULO", roman());
    report.detail().addField({164.8, 0.3, 31, 3.7}, "VALOR", roman(), Align::Right,
                             "#,0.00;-#,0.00");
}

TEST(ReportPdf, WritesPagesTextsAndMetadata) {
    rowset::RowSet rows("Dados");
    Report report;
    buildRevenueReport(report, rows);

    const fixtures::TempFolder dir("edumetra-report-");
    const QString path = fileIn(dir, "quadro.pdf");
    writePdf(report, path);
    if (qEnvironmentVariableIsSet("REPORT_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("REPORT_KEEP_PDF"));

    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files),
              QStringList{"quadro.pdf"});  // no temporary left behind
    const QString info = run("pdfinfo", {path.toStdString()});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+NUVA"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Zelorin"))) << info.toStdString();
    EXPECT_TRUE(
        info.contains(QRegularExpression("Page size:\\s+84[12][.\\d]* x 595[.\\d]* pts \\(A4\\)")))
        << info.toStdString();
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Receitas de Impostos")) << text.toStdString();
    EXPECT_TRUE(text.contains("Base de Cálculo para Aplicação no Ensino"));
    EXPECT_TRUE(text.contains(QRegularExpression("Receita 0\\s+1.234,56")));
    EXPECT_TRUE(text.contains("37.036,80"));
    EXPECT_TRUE(text.contains("Página 1 de 2"));
    EXPECT_TRUE(text.contains("Página 2 de 2"));
}

TEST(ReportPdf, PrinterGetsEveryPageInTheReportsPaper) {
    rowset::RowSet rows("Dados");
    Report report;
    buildRevenueReport(report, rows);
    const fixtures::TempFolder dir("edumetra-report-");
    const QString path = fileIn(dir, "impresso.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    configurePrinter(printer, report.page());

    renderTo(report, printer);

    const QString info = run("pdfinfo", {path.toStdString()});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(
        info.contains(QRegularExpression("Page size:\\s+84[12][.\\d]* x 595[.\\d]* pts \\(A4\\)")))
        << info.toStdString();
    EXPECT_TRUE(pdfText(path).contains("Página 2 de 2"));
}

TEST(ReportPdf, UnwritablePathFailsWithAMessageAndKeepsNothing) {
    rowset::RowSet rows("Dados");
    fillRows(rows, {{"N", FieldType::Integer}}, {{Cell(std::int32_t{1})}});
    Report report;
    report.setPipeline(&rows);
    const fixtures::TempFolder dir("edumetra-report-");
    const QString path = fileIn(dir, "nao-existe/quadro.pdf");
    try {
        writePdf(report, path);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível gravar o arquivo PDF"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(QFile::exists(path));
}

// A document joined from a landscape and a portrait report: each page on its own paper, and
// one bookmark per part (with accents) pointing at its first page.
TEST(ReportPdf, JoinedDocumentKeepsEachPagesPaperAndBookmarksItsParts) {
    rowset::RowSet rows("Dados");
    Report report;
    buildRevenueReport(report, rows);
    Document todo = layoutReport(report);  // two landscape pages
    Document retrato = todo;
    retrato.page = PageSetup::a4Portrait();
    Page pagina = retrato.pages.front();
    pagina.setup = retrato.page;
    todo.pages.push_back(pagina);
    todo.outline = {{0, QStringLiteral("QUADRO 1 - RECEITAS")},
                    {2, QStringLiteral("QUADRO 7 - CÁLCULO")}};

    const fixtures::TempFolder dir("edumetra-report-");
    const QString path = fileIn(dir, "todos.pdf");
    writePdf(todo, path);
    // A print queue (a PDF engine) gets the same papers.
    const QString impresso = fileIn(dir, "impresso.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(impresso);
    configurePrinter(printer, todo.page);
    renderTo(todo, printer);

    for (const QString& arquivo : {path, impresso}) {
        const QString info = run("pdfinfo", {"-f", "1", "-l", "3", arquivo.toStdString()});
        const QRegularExpression tamanho(
            QStringLiteral(R"(Page\s+(\d) size:\s+(\d+)(?:\.\d+)? x (\d+))"));
        QStringList tamanhos;
        for (auto it = tamanho.globalMatch(info); it.hasNext();) {
            const auto m = it.next();
            tamanhos << m.captured(2) + "x" + m.captured(3);
        }
        EXPECT_EQ(tamanhos, (QStringList{"842x595", "842x595", "595x842"})) << info.toStdString();
    }
    const QString xml = run("pdftohtml", {"-xml", "-stdout", "-i", "-q", path.toStdString()});
    EXPECT_TRUE(xml.contains(QStringLiteral("<item page=\"1\">QUADRO 1 - RECEITAS</item>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<item page=\"3\">QUADRO 7 - CÁLCULO</item>")))
        << xml.toStdString();
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Receita 29")));
}

}  // namespace
}  // namespace edumetra::report
