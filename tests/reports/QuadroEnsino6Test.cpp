// The Quadro 6 report: the revenue base and the minimum side by side, the expenditure table
// with its groups, the bands the handlers show or hide, the signature band only when a
// signature prints; on the recording canvas and as a PDF.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "reports/Modulos.h"
#include "reports/uDm_QuadroEnsino6.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

using report::RecordedItem;
using report::RecordingCanvas;

// An expense entry of function 12, classified in the ledger itself, on 20/03/2024.
fixtures::Lancamento despesa(const char* balco, const char* valor, const char* subfuncao,
                             const char* vingrupo, const char* catec) {
    fixtures::Lancamento l;
    // The account has to be set first, because the next statement reads its prefix to choose the
    // side: 622130100 is credited, 522110100 is debited.
    l.balco = balco;
    (l.balco.starts_with("622") ? l.credi : l.debit) = valor;
    l.datae = {2024, 3, 20};
    l.fongrupo = "01";
    l.vingrupo = vingrupo;
    l.vincodigo = "000";
    l.cdfuncao = "12";
    l.cdsubfuncao = subfuncao;
    l.cdcatec = catec;
    l.fichaDes = 1;
    return l;
}

// The small Quadro 1 of the report tests plus own-resource expenditure: early childhood
// (365, earmark 212) 800 appropriated, 400 committed, 100 paid; elementary (361, earmark 220)
// 2000 appropriated, 600 committed.
void quadro6Pequeno(test::Instalacao& instalacao) {
    // Brings the revenue and the retention that the percentages rest on: 1,234,567.89 forecast and
    // 1,000,000.00 collected, with 200,000.00 and 50,000.00 retained.
    instalacao.quadroPequeno();
    {
        // Registers the subfunctions, source, earmarks, category and budget line that the entries
        // below refer to, and commits them before the first entry is posted.
        auto tr = instalacao.banco.connection().begin();
        fixtures::insertSubfuncao(tr, "361", "ENSINO FUNDAMENTAL");
        fixtures::insertSubfuncao(tr, "365", "EDUCAÇÃO INFANTIL");
        fixtures::insertFonte(tr, "01", "TESOURO");
        fixtures::insertVinculo(tr, "212", "000", "ENSINO INFANTIL");
        fixtures::insertVinculo(tr, "220", "000", "ENSINO - PRÓPRIOS");
        fixtures::insertCategoria(tr, "3.3.90.39.00", "OUTROS SERVIÇOS DE TERCEIROS");
        fixtures::insertDotacao(tr, {.ficha = 1, .modalidade = 90});
        tr.commit();
    }
    // A 622130400 entry counts as committed, liquidated and paid, while 622130100 counts as
    // committed only. Early childhood thus reaches 300.00 + 100.00 = 400.00 committed with 100.00
    // liquidated and paid, and elementary stays at 600.00 committed with nothing liquidated.
    for (const auto& l : {despesa("522110100", "800.00", "365", "212", "3.3.90.39.00"),
                          despesa("622130100", "300.00", "365", "212", "3.3.90.39.00"),
                          despesa("622130400", "100.00", "365", "212", "3.3.90.39.00"),
                          despesa("522110100", "2000.00", "361", "220", "3.3.90.39.00"),
                          despesa("622130100", "600.00", "361", "220", "3.3.90.39.00")})
        instalacao.lanca(l);
}

struct ImpressaoQuadro6 : test::Impressao<TdmQuadroEnsino6> {
    explicit ImpressaoQuadro6(test::Instalacao& instalacao) : Impressao(instalacao, "6") {}
};

// Constants and helpers here share names with those of the Quadro 5 tests; the unnamed namespace
// keeps each set local to its own source.
constexpr double kMargem = 6.35;

// Searches one page for texts that match as a whole and returns them in drawing order. The
// pointers lead into the canvas, so they hold only until it is destroyed or drawn again.
std::vector<const RecordedItem*> itens(const RecordingCanvas& c, int pagina, const char* texto) {
    std::vector<const RecordedItem*> encontrados;
    for (const RecordedItem& item : c.items(pagina))
        if (item.kind == report::ItemKind::Text && item.text == QString::fromUtf8(texto))
            encontrados.push_back(&item);
    return encontrados;
}

// The texts printed on the line of `ancora`, left to right.
QStringList linha(const RecordingCanvas& c, int pagina, const RecordedItem* ancora) {
    // Only texts whose top equals the anchor's within 1e-6 belong to the line, and the anchor is
    // one of them. The whole page width is taken, so a text of the neighbouring part at the same
    // height would show up as well.
    std::vector<const RecordedItem*> naLinha;
    for (const RecordedItem& item : c.items(pagina))
        if (item.kind == report::ItemKind::Text &&
            std::abs(item.box.top() - ancora->box.top()) < 1e-6)
            naLinha.push_back(&item);
    // Drawing order need not follow the columns, so the items are sorted by left edge before they
    // are compared with an expected row.
    std::sort(naLinha.begin(), naLinha.end(),
              [](auto* a, auto* b) { return a->box.left() < b->box.left(); });
    QStringList textos;
    for (const RecordedItem* item : naLinha) textos << item->text;
    return textos;
}

// The first item reading `texto` below `abaixoDe` (a top on the page).
const RecordedItem* abaixo(const RecordingCanvas& c, int pagina, const char* texto,
                           double abaixoDe) {
    // Returns the first match in drawing order, which is also the nearest one as long as the page
    // is drawn from top to bottom. The small margin keeps out a text at the very height given.
    for (const RecordedItem* item : itens(c, pagina, texto))
        if (item->box.top() > abaixoDe + 1e-6) return item;
    return nullptr;
}

class RelatorioQuadro6 : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so instalacao is ready here although it
    // is declared further down.
    RelatorioQuadro6() { quadro6Pequeno(instalacao); }

    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

TEST_F(RelatorioQuadro6, CabecalhoEPartesAEBLadoALado) {
    ImpressaoQuadro6 impressao(instalacao);
    impressao.modulo.AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    // The lookups that follow read page 0 only, so a report that spills over to a second page
    // stops the test here.
    ASSERT_EQ(c.pageCount(), 1);
    for (const char* texto :
         {"PREFEITURA MUNICIPAL DE TESTE", "Anexo VI", "Aplicação dos Recursos Próprios em Ensino",
          "R$ 1", "Período: 01/01/2024  até  31/03/2024", "Página 1 de 1", "RECEITAS DE IMPOSTOS",
          "Previsão Atualizada", "Arrecadação", "até o Período", "APLICAÇÃO MÍNIMA CONSTITUCIONAL",
          "TOTAL (25%)", "DESPESAS PRÓPRIAS EM EDUCAÇÃO", "Dotação Atualizada",
          "(para o Exercício)", "Despesa Empenhada", "Despesa Liquidada", "Despesa Paga",
          "Aplicação dos Recursos Próprios em Ensino  -  (Layout de acordo com Quadro 6 - AUDESP) "
          "- Planilha - "
          "Versão 2024"})
        EXPECT_NE(c.findText(0, QString::fromUtf8(texto)), nullptr) << texto;
    // One caption for each of the committed, liquidated and paid columns. The value and percentage
    // heads below number four, because the appropriation has a pair as well.
    EXPECT_EQ(itens(c, 0, "(até o Período)").size(), 3u);
    EXPECT_EQ(itens(c, 0, "Valor").size(), 4u);
    EXPECT_EQ(itens(c, 0, "%").size(), 4u);
    const RecordedItem* anexo = c.findText(0, "Anexo VI");
    // The caption is checked by its right edge: offset 263.9 plus a width of 13.5, with the
    // margin, gives 283.75.
    EXPECT_NEAR(anexo->box.right(), kMargem + 263.9 + 13.5, 1e-6);
    EXPECT_NEAR(anexo->box.top(), kMargem + 3.7, 1e-6);

    // Part A at the left, part B at the right, their captions on the same line.
    const RecordedItem* receitas = c.findText(0, "RECEITAS DE IMPOSTOS");
    const RecordedItem* minimo = c.findText(0, "APLICAÇÃO MÍNIMA CONSTITUCIONAL");
    EXPECT_NEAR(receitas->box.top(), minimo->box.top(), 1e-6);
    // With the next check this leaves a gap between the parts: the left one ends before 146.05 and
    // the right one starts after 158.25.
    EXPECT_LT(receitas->box.right(), kMargem + 139.7);
    EXPECT_GT(minimo->box.left(), kMargem + 151.9);
    EXPECT_EQ(linha(c, 0, c.findText(0, "Prev. Atualizada (no Exer)")),
              (QStringList{"Prev. Atualizada (no Exer)", "Até Período (Arrec.)"}));
    // A quarter of the gross revenue, before the retention: 1,234,567.89 x 0.25 = 308,641.97 and
    // 1,000,000.00 x 0.25 = 250,000.00.
    EXPECT_EQ(linha(c, 0, c.findText(0, "308.641,97")), (QStringList{"308.641,97", "250.000,00"}));

    // The subtotal under the three revenue lines only; the retention unsigned on its line and
    // with its sign in the net revenue.
    ASSERT_EQ(itens(c, 0, "Subtotal").size(), 1u);
    const RecordedItem* subtotal = c.findText(0, "Subtotal");
    const RecordedItem* retencao = c.findText(0, "Retenções ao FUNDEB");
    EXPECT_GT(subtotal->box.top(), c.findText(0, "Transferências do Estado")->box.top());
    EXPECT_LT(subtotal->box.top(), retencao->box.top());
    EXPECT_EQ(linha(c, 0, subtotal), (QStringList{"Subtotal", "1.234.567,89", "1.000.000,00"}));
    EXPECT_EQ(linha(c, 0, retencao),
              (QStringList{"Retenções ao FUNDEB", "200.000,00", "50.000,00"}));
    // Net revenue is the subtotal less the retention: 1,234,567.89 - 200,000.00 = 1,034,567.89
    // forecast and 1,000,000.00 - 50,000.00 = 950,000.00 collected.
    EXPECT_EQ(linha(c, 0, c.findText(0, "Receitas Líquidas")),
              (QStringList{"Receitas Líquidas", "1.034.567,89", "950.000,00"}));
    EXPECT_EQ(c.findText(0, "-200.000,00"), nullptr);

    // The table's heading follows part A, however tall part A prints.
    EXPECT_GT(c.findText(0, "DESPESAS PRÓPRIAS EM EDUCAÇÃO")->box.top(),
              c.findText(0, "Receitas Líquidas")->box.bottom());
}

TEST_F(RelatorioQuadro6, GruposDaTabelaComTotaisESemDotacaoNasDeducoes) {
    ImpressaoQuadro6 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();
    ASSERT_EQ(c.pageCount(), 1);

    const RecordedItem* totais = c.findText(0, "DESPESAS TOTAIS");
    const RecordedItem* deducoes = c.findText(0, "DEDUÇÕES");
    const RecordedItem* liquidas = c.findText(0, "DESPESAS LÍQUIDAS");
    // The tops of the three headings bound the searches below, so all must exist and stand in this
    // order before any line is looked up.
    ASSERT_TRUE(totais && deducoes && liquidas);
    ASSERT_LT(totais->box.top(), deducoes->box.top());
    ASSERT_LT(deducoes->box.top(), liquidas->box.top());
    // One "TOTAL" line per group heading; no sub-group heading in the total and net groups.
    ASSERT_EQ(itens(c, 0, "TOTAL").size(), 3u);

    struct Caso {
        const char* ancora;
        // Top of the group heading from which the search starts. It is needed because captions
        // such as "TOTAL" occur once in each group.
        double abaixoDe;
        QStringList textos;
    };
    // The total adds 800.00, 2,000.00 and the retained 200,000.00 to 202,800.00. That is 16.4268 %
    // of the forecast, yet 16,42 % is expected: the percentages of the three amounts, each
    // rounded, add up to 0,06 + 0,16 + 16,20. Rows of the first group hold nine texts; the others
    // hold seven, lacking the appropriation and its percentage.
    const Caso casos[] = {
        {"TOTAL",
         totais->box.top(),
         {"TOTAL", "202.800,00", "16,42 %", "51.000,00", "5,10 %", "50.100,00", "5,01 %",
          "50.100,00", "5,01 %"}},
        {"EDUCAÇÃO INFANTIL",
         totais->box.top(),
         {"EDUCAÇÃO INFANTIL", "800,00", "0,06 %", "400,00", "0,04 %", "100,00", "0,01 %", "100,00",
          "0,01 %"}},
        {"RETENÇÃO AO FUNDEB",
         totais->box.top(),
         {"RETENÇÃO AO FUNDEB", "200.000,00", "16,20 %", "50.000,00", "5,00 %", "50.000,00",
          "5,00 %", "50.000,00", "5,00 %"}},
        // Deductions and net lines: no appropriation, in the lines or in the totals.
        {"TOTAL",
         deducoes->box.top(),
         {"TOTAL", "0,00", "0,00 %", "0,00", "0,00 %", "0,00", "0,00 %"}},
        {"ENSINO INFANTIL",
         deducoes->box.top(),
         {"ENSINO INFANTIL", "0,00", "0,00 %", "0,00", "0,00 %", "0,00", "0,00 %"}},
        {"TOTAL",
         liquidas->box.top(),
         {"TOTAL", "51.000,00", "5,10 %", "50.100,00", "5,01 %", "50.100,00", "5,01 %"}},
        {"ENSINO FUNDAMENTAL",
         liquidas->box.top(),
         {"ENSINO FUNDAMENTAL", "600,00", "0,06 %", "0,00", "0,00 %", "0,00", "0,00 %"}},
    };
    for (const Caso& caso : casos) {
        const RecordedItem* ancora = abaixo(c, 0, caso.ancora, caso.abaixoDe);
        ASSERT_NE(ancora, nullptr) << caso.ancora;
        // The rows are compared as joined text, so a failure shows both lines in full, and a
        // missing, extra or misplaced cell is enough to cause one.
        EXPECT_EQ(linha(c, 0, ancora).join(" | ").toStdString(),
                  caso.textos.join(" | ").toStdString())
            << caso.ancora << " abaixo de " << caso.abaixoDe;
    }

    // The deduction sub-groups print their headings (bold); the financial-income lines also
    // print as detail lines, the FUNDEB retained line only as its heading.
    for (const char* subgrupo : {"ENSINO INFANTIL", "FUNDEB RETIDO E NÃO APLICADO NO RETORNO"}) {
        const auto achados = itens(c, 0, subgrupo);
        // A single occurrence means the caption exists as a heading only. The ENSINO INFANTIL row
        // compared above is therefore this heading, which carries its figures on its own line.
        ASSERT_EQ(achados.size(), 1u) << subgrupo;
        EXPECT_TRUE(achados.front()->bold);
    }
    const auto fundamental = itens(c, 0, "ENSINO FUNDAMENTAL");
    EXPECT_EQ(
        std::count_if(fundamental.begin(), fundamental.end(), [](auto* i) { return i->bold; }), 1);
    // One bold heading leaves two plain lines with the same caption.
    EXPECT_EQ(fundamental.size(), 3u);
    EXPECT_EQ(itens(c, 0, "(-) Ganhos de Aplicações Financeiras").size(), 2u);
    EXPECT_EQ(itens(c, 0, "EDUCAÇÃO INFANTIL").size(), 2u);
}

TEST_F(RelatorioQuadro6, FaixaDeAssinaturasSoComAssinaturaVisivel) {
    struct Caso {
        const char* nome;
        // An empty list stands for an installation without a signature file, which differs from a
        // file whose row marks no side. Both must hide the band.
        std::vector<test::Assinatura> linhas;
        bool faixa;
        std::vector<const char*> nomes;
    };
    const Caso casos[] = {
        {"sem arquivo de assinaturas", {}, false, {}},
        {"linha sem lado marcado", {{.empresa = "1"}}, false, {}},
        {"só o centro", {{.empresa = "1", .centro = true}}, true, {"NOME CENTRO"}},
        {"esquerda e direita",
         {{.empresa = "1", .esquerda = true, .direita = true}},
         true,
         {"NOME ESQUERDA", "NOME DIREITA"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Signatures belong to an installation, so each case builds its own instead of adding to
        // the one in the fixture.
        test::Instalacao outra;
        quadro6Pequeno(outra);
        if (!caso.linhas.empty()) outra.assinaturas(caso.linhas);
        ImpressaoQuadro6 impressao(outra);
        ASSERT_TRUE(impressao.imprime());
        const RecordingCanvas& c = impressao.canvas();
        // Read after printing, since the visibility is settled while the report runs.
        EXPECT_EQ(impressao.modulo.Relatorio().summary().visible(), caso.faixa);
        // The signatures stay with the table: the blank above them gives way, one page either way.
        EXPECT_EQ(c.pageCount(), 1);
        // Counts all three names, including those the case does not expect. An equal total, with
        // each expected name present on the last page, means that each prints exactly once and no
        // other does.
        int assinaturas = 0;
        for (int p = 0; p < c.pageCount(); ++p)
            for (const char* nome : {"NOME ESQUERDA", "NOME CENTRO", "NOME DIREITA"})
                assinaturas += static_cast<int>(itens(c, p, nome).size());
        EXPECT_EQ(assinaturas, static_cast<int>(caso.nomes.size()));
        for (const char* nome : caso.nomes)
            EXPECT_NE(c.findText(c.pageCount() - 1, nome), nullptr) << nome;
    }
}

TEST_F(RelatorioQuadro6, MilReaisEReimpressao) {
    ImpressaoQuadro6 impressao(instalacao);
    // Index 1 prints in thousands: 1,234,567.89 becomes 1.234,57, the minimum 308,641.97 becomes
    // 308,64 and the total 202,800.00 becomes 202,80.
    impressao.modulo.grUnidIndex = 1;
    ASSERT_TRUE(impressao.imprime());
    for (const char* texto : {"R$ 1000", "1.234,57", "1.000,00", "308,64", "250,00", "202,80"})
        EXPECT_NE(impressao.canvas().findText(0, QString::fromUtf8(texto)), nullptr) << texto;

    // Prints again with the same module. The exact record counts show that the data sets are
    // refilled and not appended to, and the last check shows that nothing of the first print stays
    // on the canvas.
    impressao.modulo.grUnidIndex = 0;
    ASSERT_TRUE(impressao.imprime());
    EXPECT_EQ(impressao.modulo.cdsQ6A.recordCount(), 4u);
    EXPECT_EQ(impressao.modulo.cdsQ6B.recordCount(), 1u);
    EXPECT_EQ(impressao.modulo.cdsQ6C.recordCount(), 9u);
    EXPECT_NE(impressao.canvas().findText(0, "1.234.567,89"), nullptr);
    EXPECT_EQ(impressao.canvas().findText(0, "R$ 1000"), nullptr);
}

// The text line of `texto` that holds `trecho`.
std::string linhaCom(const std::string& texto, const std::string& trecho) {
    // Finds the first occurrence only and returns an empty string when there is none.
    const std::size_t pos = texto.find(trecho);
    if (pos == std::string::npos) return {};
    // When no line break comes before the match, rfind gives npos and adding 1 wraps to 0, the
    // start of the text. On a last line without a break the length is too large, and substr cuts
    // it at the end.
    const std::size_t inicio = texto.rfind('\n', pos) + 1;
    return texto.substr(inicio, texto.find('\n', pos) - inicio);
}

TEST_F(RelatorioQuadro6, PdfDoModuloDaLista) {
    instalacao.assinaturas({{.empresa = "1", .centro = true}});
    const std::filesystem::path pdf = instalacao.pasta() / "q6.pdf";
    core::Tdm tdm(instalacao.ambiente);
    core::definirDm(&tdm);
    // Unlike the call for module "5", this one also passes the environment of the installation.
    auto modulo = criaModulo("6", tdm.DataBase(), instalacao.ambiente);
    ASSERT_NE(modulo, nullptr);
    EXPECT_EQ(modulo->Chaves().SIGLA, "QUADRO 6_ENSINO");
    EXPECT_EQ(modulo->Chaves().Titulo, "QUADRO 6 - APLICAÇÕES COM RECURSOS PRÓPRIOS");
    modulo->AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    modulo->DefineSaida(std::make_unique<SaidaPdf>(QString::fromStdString(pdf.string())));
    ASSERT_TRUE(modulo->imprime("01/01/2024", "31/03/2024", {2024, 1, 1}, {2024, 3, 31}, true, ""));
    // Destroys the module before the current data module is cleared and while tdm, whose database
    // it was given, still exists. The PDF is read only after that.
    modulo.reset();
    core::definirDm(nullptr);

    const std::string texto = fixtures::pdfToText(pdf);
    for (const char* esperado :
         {"PREFEITURA MUNICIPAL DE TESTE", "Anexo VI", "Aplicação dos Recursos Próprios em Ensino",
          "R$ 1", "Período: 01/01/2024", "RECEITAS DE IMPOSTOS", "APLICAÇÃO MÍNIMA CONSTITUCIONAL",
          "TOTAL (25%)", "DESPESAS PRÓPRIAS EM EDUCAÇÃO", "DESPESAS TOTAIS", "DEDUÇÕES",
          "DESPESAS LÍQUIDAS", "FUNDEB RETIDO E NÃO APLICADO NO RETORNO", "Planilha - Versão 2024",
          "Página 1 de 1", "NOME CENTRO", "CARGO CENTRO"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // Parts A and B share their lines; each table line keeps its figures on one line.
    const std::string cabecas = linhaCom(texto, "RECEITAS DE IMPOSTOS");
    EXPECT_NE(cabecas.find("APLICAÇÃO MÍNIMA CONSTITUCIONAL"), std::string::npos) << cabecas;
    const std::string liquidas = linhaCom(texto, "Receitas Líquidas");
    EXPECT_NE(liquidas.find("1.034.567,89"), std::string::npos) << liquidas;
    EXPECT_NE(liquidas.find("950.000,00"), std::string::npos) << liquidas;
    // linhaCom stops at the first occurrence, which lies in the first group of the table, the only
    // one with an appropriation such as 800,00. The loop checks that the figures are there, not
    // their order or how often they occur.
    const std::string infantil = linhaCom(texto, "EDUCAÇÃO INFANTIL");
    for (const char* valor : {"800,00", "0,06 %", "400,00", "0,04 %", "100,00", "0,01 %"})
        EXPECT_NE(infantil.find(valor), std::string::npos) << valor << ": " << infantil;
    // The signatures under the table, on its page.
    EXPECT_GT(texto.find("NOME CENTRO"), texto.find("DESPESAS LÍQUIDAS"));
    // A form feed ends each page in the extracted text, so a position before the first one lies on
    // page one.
    EXPECT_LT(texto.find("NOME CENTRO"), texto.find('\f'));
}

}  // namespace
}  // namespace edumetra::reports
