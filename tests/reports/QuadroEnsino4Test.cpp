// The Quadro 4 report: one page per entity and section, section headers shown or hidden per
// section, signed totals, no mark beside a zero balance; on the recording canvas and as a PDF from the command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "reports/uDm_QuadroEnsino4.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

using fixtures::Lancamento;
using report::RecordedItem;
using report::RecordingCanvas;

// Posts bank and source-of-funds entries for two education entities, prints the report onto a
// recording canvas and looks the results up page by page. The shared data gives four blocks, and
// the page index encodes them: index / 2 is the entity and index % 2 the section. Lookups compare
// whole texts, and where the same amount occurs in several places the position of its box tells
// which cell is meant. Some tests add or drop entries before printing, and the command-line test
// repeats the standard case as a PDF.
constexpr double kMargem = 6.35;

// A ledger entry of Quadro 4, dated in March 2024; an application group comes with code "000".
Lancamento mov(const char* balco, int ie, const char* debit, const char* credi, int ug,
               std::optional<std::string> conta, std::optional<std::string> fongrupo = {},
               std::optional<std::string> vingrupo = {}) {
    // The code is set only together with a group. Entries on a bank account pass neither, as the
    // group and code stand on the account's own row.
    std::optional<std::string> vincodigo;
    if (vingrupo) vincodigo = "000";
    return {.balco = balco,
            .debit = debit,
            .credi = credi,
            .datae = {2024, 3, 10},
            .ie = ie,
            .ug = ug,
            .fongrupo = std::move(fongrupo),
            .vingrupo = std::move(vingrupo),
            .vincodigo = std::move(vincodigo),
            .conta = std::move(conta)};
}

// The education department (direct administration) with cash, a bank account, savings and a source of
// the year; the education authority (indirect) with a bank account ending negative and a
// source of earlier years.
void duasEntidades(test::Instalacao& instalacao, bool secaoBDaPrefeitura = true) {
    {
        // The inner block ends the transaction's scope before the entries are posted, and the
        // names and accounts they refer to are committed by then.
        auto tr = instalacao.banco.connection().begin();
        fixtures::insertCadcli(tr, {});
        fixtures::insertEmpresa(tr, {.empresa = 1, .nome = "SECRETARIA DA EDUCAÇÃO", .adm = "D"});
        fixtures::insertEmpresa(tr, {.empresa = 2, .nome = "AUTARQUIA DE ENSINO", .adm = "I"});
        fixtures::insertVinculo(tr, "220", "000", "EDUCAÇÃO");
        fixtures::insertVinculo(tr, "261", "000", "FUNDEB");
        fixtures::insertFonte(tr, "01", "TESOURO");
        fixtures::insertFonte(tr, "92", "FUNDEB EXERC. ANTERIORES");
        fixtures::insertContaBancaria(tr, {.conta = "10",
                                           .banco = "001",
                                           .agencia = "1234",
                                           .recur = "MOVIMENTO",
                                           .vingrupo = "220",
                                           .vincodigo = "000"});
        // No bank or branch is given for the savings account, unlike account 10.
        fixtures::insertContaBancaria(
            tr, {.conta = "30", .recur = "POUPANCA", .vingrupo = "220", .vincodigo = "000"});
        fixtures::insertContaBancaria(
            tr, {.conta = "40", .ug = 2, .recur = "FUNDEB", .vingrupo = "261", .vincodigo = "000"});
        tr.commit();
    }
    // Account 10 opens at 1000, takes in 300 and pays out 200, closing at 1100. With cash 500 and
    // savings 250, the department opens at 1750 and closes at 1850. The authority's account opens
    // at 80 and pays out 100, closing at -20.
    std::vector<Lancamento> lancamentos = {
        mov("111110100", 1, "500", "0", 1, {}, {}, "220"),
        mov("111110200", 1, "1000", "0", 1, "10"),
        mov("111110200", 10, "300", "0", 1, "10"),
        mov("111110200", 20, "0", "200", 1, "10"),
        mov("111115002", 1, "250", "0", 1, "30"),
        mov("111110200", 1, "80", "0", 2, "40"),
        mov("111110200", 10, "0", "100", 2, "40"),
        mov("821110200", 1, "0", "350", 2, {}, "92", "261"),
    };
    // This is the department's one source entry, so leaving it out removes its section B
    // altogether. Its 1750 equals the opening total of section A.
    if (secaoBDaPrefeitura)
        lancamentos.push_back(mov("821110100", 1, "0", "1750", 1, {}, "01", "220"));
    for (const Lancamento& l : lancamentos) instalacao.lanca(l);
}

using ImpressaoQuadro4 = test::Impressao<TdmQuadroEnsino4>;

// Returns the matches in recorded order, so front() and back() have a meaning for the callers. The
// whole text must be equal: "20,00" does not find "-20,00". The pointers refer to the canvas's
// items and must not outlive them.
std::vector<const RecordedItem*> itens(const RecordingCanvas& canvas, int pagina,
                                       const char* texto) {
    std::vector<const RecordedItem*> encontrados;
    for (const RecordedItem& item : canvas.items(pagina))
        if (item.kind == report::ItemKind::Text && item.text == QString::fromUtf8(texto))
            encontrados.push_back(&item);
    return encontrados;
}

// Suits yes-or-no checks; a test that needs the number of matches or their place calls itens.
bool tem(const RecordingCanvas& c, int pagina, const char* texto) {
    return !itens(c, pagina, texto).empty();
}

class RelatorioQuadro4 : public ::testing::Test {
protected:
    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

// Two entities with two sections each give four pages, in the order department A, department B,
// authority A, authority B.
TEST_F(RelatorioQuadro4, DuasEntidadesQuatroBlocosCadaUmNaSuaPagina) {
    duasEntidades(instalacao);
    ImpressaoQuadro4 impressao(instalacao);
    impressao.modulo.AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    ASSERT_EQ(c.pageCount(), 4);
    const char* secoes[] = {"A) MOVIMENTAÇÃO BANCÁRIA", "B) MOVIMENTAÇÃO POR FONTE DE RECURSOS"};
    const char* entidades[] = {"SECRETARIA DA EDUCAÇÃO", "AUTARQUIA DE ENSINO"};
    for (int p = 0; p < 4; ++p) {
        // Adds the page number to any failure inside the loop body, which otherwise would not tell
        // the pages apart.
        SCOPED_TRACE("página " + std::to_string(p + 1));
        for (const char* texto :
             {"Anexo IV", "Movimentação Financeira da Educação", "R$ 1", "Classificação Contábil",
              "Domicílio Bancário", "Saldo Ex. Anterior", "Movimento até o Trimestre",
              "Saldo Atual", "Código", "Banco", "Agência", "Conta", "Saldo D/", "Entradas",
              "Saídas", "Valor D/", "Período: 01/01/2024  até  31/03/2024",
              "Movimentação Financeira da Educação -  (Layout de acordo com Quadro 4 - AUDESP) - "
              "Planilha - Versão 2024"})
            EXPECT_TRUE(tem(c, p, texto)) << texto;
        EXPECT_TRUE(tem(c, p, QStringLiteral("Página %1 de 4").arg(p + 1).toUtf8().constData()));
        // For p = 2 the section index is 0 and the entity index 1: the authority's bank movement.
        // The "1 -" forms pick the other section or entity, which must be absent from the page.
        EXPECT_TRUE(tem(c, p, secoes[p % 2]));
        EXPECT_FALSE(tem(c, p, secoes[1 - p % 2]));
        EXPECT_TRUE(tem(c, p, entidades[p / 2]));
        EXPECT_FALSE(tem(c, p, entidades[1 - p / 2]));
        // Exactly one per page: a section closes with its own total and no grand total follows.
        EXPECT_EQ(itens(c, p, "TOTAL:").size(), 1u);
        // The first heading column: "Órgão" in section A, "Fonte" in section B.
        EXPECT_EQ(tem(c, p, "Fonte"), p % 2 == 1);
    }
    const RecordedItem* titulo = c.findText(0, "Movimentação Financeira da Educação");
    EXPECT_TRUE(titulo->bold);
    EXPECT_EQ(titulo->pointSize, 11);
    EXPECT_EQ(titulo->align, report::Align::Center);
    EXPECT_NEAR(titulo->box.left(), kMargem + 8.2, 1e-6);
    EXPECT_NEAR(titulo->box.right(), kMargem + 272.3, 1e-6);
    EXPECT_EQ(c.findText(0, "A) MOVIMENTAÇÃO BANCÁRIA")->pointSize, 9);

    // Section totals of the department's bank movement: 500 + 1000 + 250 opening, 300 in, 200 out.
    const RecordedItem* total = c.findText(0, "TOTAL:");
    EXPECT_TRUE(total->bold);
    EXPECT_NEAR(total->box.left(), kMargem + 8.2, 1e-6);
    // The same amount can stand on a detail line and in several group totals, so finding it
    // somewhere proves little. One of the matches must share the top edge of the "TOTAL:" caption.
    // The closing value is 1750 + 300 - 200 = 1850.
    for (const char* valor : {"1.750,00", "300,00", "200,00", "1.850,00"}) {
        const auto achados = itens(c, 0, valor);
        EXPECT_TRUE(std::any_of(achados.begin(), achados.end(), [&](const RecordedItem* i) {
            return std::abs(i->box.top() - total->box.top()) < 1e-6;
        })) << valor;
    }
    // The authority's single source entry, on the last page.
    EXPECT_TRUE(tem(c, 3, "350,00"));
}

// Both sections come from one report layout with different headers visible, so the table below
// lists what must appear and also what must not.
TEST_F(RelatorioQuadro4, CabecalhosPorSecao) {
    duasEntidades(instalacao);
    ImpressaoQuadro4 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();
    ASSERT_EQ(c.pageCount(), 4);

    // One row is one expectation about one text on one page; aparece false means the text must be
    // missing there.
    struct Caso {
        int pagina;
        const char* texto;
        bool aparece;
    } casos[] = {
        // Section A: administration kind, line group and title; no source.
        {0, "ÓRGÃOS DA ADMINISTRAÇÃO DIRETA", true},
        {0, "DISPONIBILIDADES", true},
        {0, "CAIXA", true},
        {0, "BANCOS", true},
        {0, "APLICAÇÕES FINANCEIRAS", true},
        {0, "POUPANÇA", true},
        {0, "Órgão:", true},
        {2, "ÓRGÃOS DA ADMINISTRAÇÃO INDIRETA", true},
        {2, "ÓRGÃOS DA ADMINISTRAÇÃO DIRETA", false},
        // Section B: the line-group caption and the source; no administration kind.
        {1, "DO EXERCÍCIO", true},
        {1, "TESOURO", true},
        {1, "01", true},
        {1, "Órgão:", true},
        {1, "ÓRGÃOS DA ADMINISTRAÇÃO DIRETA", false},
        {3, "DE EXERCÍCIOS ANTERIORES", true},
        {3, "FUNDEB EXERC. ANTERIORES", true},
        {3, "ÓRGÃOS DA ADMINISTRAÇÃO INDIRETA", false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(tem(c, caso.pagina, caso.texto), caso.aparece)
            << caso.texto << " na página " << caso.pagina + 1;

    // The line group prints once in section B: as the caption at the left, not as a group header.
    const auto grupo = itens(c, 1, "DO EXERCÍCIO");
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(grupo.size(), 1u);
    EXPECT_NEAR(grupo.front()->box.left(), kMargem + 8.2, 1e-6);
    EXPECT_TRUE(grupo.front()->bold);
    // In section A the line group is indented under the entity, the title further in.
    EXPECT_NEAR(c.findText(0, "DISPONIBILIDADES")->box.left(), kMargem + 26.7, 1e-6);
    // Left edges show the nesting: entity group at 26.7 mm and title at 32.3 mm, both measured
    // from the margin.
    EXPECT_NEAR(c.findText(0, "CAIXA")->box.left(), kMargem + 32.3, 1e-6);
    // Cash and banks both fall under this group, yet its caption is not repeated for the second
    // title.
    EXPECT_EQ(itens(c, 0, "DISPONIBILIDADES").size(), 1u);
    // The line group's totals cover all of its lines: cash 500 and banks 1000 opening.
    const RecordedItem* disponibilidades = c.findText(0, "DISPONIBILIDADES");
    const auto totais = itens(c, 0, "1.500,00");
    ASSERT_EQ(totais.size(), 2u);  // the entity header of the line group and the line group
    // The matches are in drawing order, so the last of the two is the group's own total, which
    // must sit on the caption's line.
    EXPECT_NEAR(totais.back()->box.top(), disponibilidades->box.top(), 1e-6);
}

// A total reads as the sum of the lines under it: a negative balance keeps its sign in every
// total; a zero balance is neither debit nor credit.
TEST_F(RelatorioQuadro4, TotaisComSinalESaldoZeroSemMarca) {
    // The standard data already has the negative balance; the account added below supplies the
    // zero one.
    duasEntidades(instalacao);
    {
        auto tr = instalacao.banco.connection().begin();
        fixtures::insertContaBancaria(tr, {.conta = "50",
                                           .banco = "104",
                                           .agencia = "0001",
                                           .recur = "MOVIMENTO",
                                           .vingrupo = "220",
                                           .vincodigo = "000"});
        tr.commit();
    }
    // Opening 40 in debit, then 40 out on the next line, leaves exactly 0.00.
    instalacao.lanca(mov("111110200", 1, "40", "0", 1, "50"));
    instalacao.lanca(mov("111110200", 20, "0", "40", 1, "50"));
    ImpressaoQuadro4 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();
    // Finds a cell by its line, taken from another item's top edge, and by the right edge of its
    // column. It gives end() when the column is empty on that line, which is how a missing mark is
    // checked below. The result has to be compared with the end() of the same page.
    const auto naLinha = [](const RecordingCanvas& canvas, int pagina, const RecordedItem& item,
                            double direita) {
        return std::find_if(canvas.items(pagina).begin(), canvas.items(pagina).end(),
                            [&](const RecordedItem& i) {
                                return i.kind == report::ItemKind::Text &&
                                       std::abs(i.box.top() - item.box.top()) < 1e-6 &&
                                       std::abs(i.box.right() - direita) < 1e-6;
                            });
    };

    // The authority's bank account: 80 opening, 100 out.
    auto negativo = itens(c, 2, "-20,00");
    ASSERT_EQ(negativo.size(),
              6u);  // the line; the totals of administration kind, entity, group, title, section
    // Among the six equal texts the detail line is the one not in bold.
    const auto linha = std::find_if(negativo.begin(), negativo.end(),
                                    [](const RecordedItem* i) { return !i->bold; });
    ASSERT_NE(linha, negativo.end());
    EXPECT_NEAR((*linha)->box.right(), kMargem + 243.7 + 24.1, 1e-6);
    // The debit or credit mark has a column of its own, ending at 272.3 mm, just right of the
    // amount that ends at 243.7 + 24.1 = 267.8 mm.
    const auto tipo = naLinha(c, 2, **linha, kMargem + 272.3);
    ASSERT_NE(tipo, c.items(2).end());
    EXPECT_EQ(tipo->text, "C");
    EXPECT_EQ(std::count_if(negativo.begin(), negativo.end(),
                            [](const RecordedItem* i) { return i->bold; }),
              5);
    // An unsigned 20,00 would mean that some total had dropped the sign.
    EXPECT_TRUE(itens(c, 2, "20,00").empty());

    // Account 50: 40 opening (debit), 40 out, 0,00 at the end with no mark beside it.
    const RecordedItem* banco = c.findText(0, "104");
    // The bank number of account 50 stands on its detail line, so it serves as the anchor for that
    // line's other cells.
    ASSERT_NE(banco, nullptr);
    // The opening balance is not zero and keeps its mark, so the blank checked two lines below
    // comes from the zero amount and not from a missing column.
    EXPECT_EQ(naLinha(c, 0, *banco, kMargem + 196.4)->text, "D");
    EXPECT_EQ(naLinha(c, 0, *banco, kMargem + 243.7 + 24.1)->text, "0,00");
    EXPECT_EQ(naLinha(c, 0, *banco, kMargem + 272.3), c.items(0).end());
}

// Without the department's section B, two bank sections follow each other directly. The section
// does not change between them, so the page break and the new totals have to come from the change
// of entity.
TEST_F(RelatorioQuadro4, EntidadeSemSecaoBNaoSeJuntaASeguinte) {
    duasEntidades(instalacao, false);
    ImpressaoQuadro4 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    ASSERT_EQ(c.pageCount(), 3);
    EXPECT_TRUE(tem(c, 0, "A) MOVIMENTAÇÃO BANCÁRIA"));
    EXPECT_TRUE(tem(c, 0, "SECRETARIA DA EDUCAÇÃO"));
    EXPECT_FALSE(tem(c, 0, "AUTARQUIA DE ENSINO"));
    EXPECT_TRUE(tem(c, 1, "A) MOVIMENTAÇÃO BANCÁRIA"));
    EXPECT_TRUE(tem(c, 1, "AUTARQUIA DE ENSINO"));
    EXPECT_TRUE(tem(c, 2, "B) MOVIMENTAÇÃO POR FONTE DE RECURSOS"));
    // The department's total must be printed before the authority starts, or one page would have
    // none or two.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(itens(c, p, "TOTAL:").size(), 1u);
}

// The second print uses the same module with the unit changed, so it shows both that the rows are
// rebuilt and that the amounts are divided anew.
TEST_F(RelatorioQuadro4, ReimpressaoRecalculaEmMilReais) {
    duasEntidades(instalacao);
    ImpressaoQuadro4 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    // Kept as a number, since the second print fills the row set again.
    const std::size_t linhas = impressao.modulo.cdsQ4.recordCount();

    impressao.modulo.grUnidIndex = 1;
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();
    // Rows added to those of the first print would raise the count.
    EXPECT_EQ(impressao.modulo.cdsQ4.recordCount(), linhas);
    EXPECT_TRUE(tem(c, 0, "R$ 1000"));
    EXPECT_TRUE(tem(c, 0, "1,75"));  // 1750 opening of the department's section A
    // The undivided amount must be gone, not merely joined by the new one.
    EXPECT_FALSE(tem(c, 0, "1.750,00"));
}

// --- the PDF through the command line ---

std::vector<std::string> paginas(const std::string& texto) {
    // One entry per form feed, which pdftotext writes at the end of a page. Text after the last
    // form feed is dropped, so four pages give four entries and not an empty fifth.
    std::vector<std::string> resultado;
    std::size_t inicio = 0;
    // The search sits in the loop condition, so it runs again from the new start after each page;
    // the step skips the form feed itself.
    for (std::size_t fim; (fim = texto.find('\f', inicio)) != std::string::npos; inicio = fim + 1)
        resultado.push_back(texto.substr(inicio, fim - inicio));
    return resultado;
}

// A plain test without the fixture: the printing happens in another process, so no recorded user
// interaction is needed here.
TEST(QuadroPdf4, QuatroPaginasPelaLinhaDeComando) {
    test::Instalacao instalacao;
    duasEntidades(instalacao);
    // The database is closed on this side before the program opens it.
    instalacao.fechaBanco();
    const auto pdf = instalacao.pasta() / "q4.pdf";
    const auto r =
        fixtures::runCli({"quadro", "4", "--ini", instalacao.pasta().string(), "--trimestre", "1",
                          "--formato", "pdf", "--saida", pdf.string()},
                         {.unset = fixtures::displayVariables, .mergeError = true});
    // Fatal, as there may be no PDF to read after a failed run; the output is shown as the reason.
    ASSERT_EQ(r.status, 0) << r.out;

    const auto info = fixtures::pdfInfo(pdf);
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+4\\n"))) << info;
    EXPECT_NE(info.find("QUADRO 4 - MOVIMENTAÇÃO FINANCEIRA DA EDUCAÇÃO"), std::string::npos);

    const auto p = paginas(fixtures::pdfToText(pdf));
    ASSERT_EQ(p.size(), 4u);
    // One list per page, in print order, with texts that identify the block. Page 1 includes
    // account 10's opening 1.000,00 and closing 1.100,00 beside the section's 1.850,00.
    const std::vector<std::vector<std::string>> esperados = {
        {"A) MOVIMENTAÇÃO BANCÁRIA", "ÓRGÃOS DA ADMINISTRAÇÃO DIRETA", "CAIXA", "001", "1234",
         "MOVIMENTO", "1.000,00", "1.100,00", "1.850,00"},
        {"B) MOVIMENTAÇÃO POR FONTE DE RECURSOS", "DO EXERCÍCIO", "TESOURO", "1.750,00"},
        {"A) MOVIMENTAÇÃO BANCÁRIA", "ÓRGÃOS DA ADMINISTRAÇÃO INDIRETA", "AUTARQUIA DE ENSINO",
         "-20,00"},
        {"B) MOVIMENTAÇÃO POR FONTE DE RECURSOS", "DE EXERCÍCIOS ANTERIORES",
         "FUNDEB EXERC. ANTERIORES", "350,00"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("página " + std::to_string(i + 1));
        for (const std::string& texto : esperados[i])
            EXPECT_NE(p[i].find(texto), std::string::npos) << texto;
        // These belong on all four pages. The version suffix appears without the test setting it,
        // so it has to come from the program's own run.
        for (const char* texto : {"Anexo IV", "Movimentação Financeira da Educação",
                                  "TOTAL:", "Período: 01/01/2024", "Planilha - Versão 2024"})
            EXPECT_NE(p[i].find(texto), std::string::npos) << texto;
        EXPECT_NE(p[i].find("Página " + std::to_string(i + 1) + " de 4"), std::string::npos);
    }
}

}  // namespace
}  // namespace edumetra::reports
