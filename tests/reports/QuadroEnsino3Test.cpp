// The Quadro 3 report as drawn: title, column headings, section and group captions with their
// totals computed ahead, sections on pages of their own, shading of alternate detail lines;
// and the PDF written by "edumetra-cli quadro 3".

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "reports/uDm_QuadroEnsino3.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

using report::RecordedItem;
using report::RecordingCanvas;

constexpr double kMargem = 6.35;
const QString kTipicas = QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO");
const QString kAtipicas = QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO");

// An expense entry of function 12 classified in the ledger itself, on 20/03/2024.
fixtures::Lancamento despesa(const char* balco, const char* valor, const char* subfuncao,
                             const char* fonte, const char* vingrupo, const char* catec,
                             int ficha = 1) {
    fixtures::Lancamento l;
    l.balco = balco;
    (l.balco.starts_with("622") ? l.credi : l.debit) = valor;
    l.datae = {2024, 3, 20};
    l.fongrupo = fonte;
    l.vingrupo = vingrupo;
    l.vincodigo = "000";
    l.cdfuncao = "12";
    l.cdsubfuncao = subfuncao;
    l.cdcatec = catec;
    l.fichaDes = ficha;
    return l;
}

// Names of the classification tables and the two budget lines (modality 90 and 71).
void cadastros(test::Instalacao& instalacao) {
    auto tr = instalacao.banco.connection().begin();
    fixtures::insertCadcli(tr, {});
    fixtures::insertSubfuncao(tr, "361", "ENSINO FUNDAMENTAL");
    fixtures::insertSubfuncao(tr, "365", "EDUCAÇÃO INFANTIL");
    fixtures::insertSubfuncao(tr, "122", "ADMINISTRAÇÃO GERAL");
    fixtures::insertFonte(tr, "01", "TESOURO");
    fixtures::insertFonte(tr, "02", "TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS");
    fixtures::insertVinculo(tr, "220", "000", "ENSINO - PRÓPRIOS");
    fixtures::insertVinculo(tr, "261", "000", "FUNDEB");
    fixtures::insertCategoria(tr, "3.3.90.39.00", "OUTROS SERVIÇOS DE TERCEIROS");
    fixtures::insertCategoria(tr, "3.1.90.11.00", "VENCIMENTOS E VANTAGENS FIXAS");
    fixtures::insertDotacao(tr, {.ficha = 1, .modalidade = 90});
    fixtures::insertDotacao(tr, {.ficha = 2, .modalidade = 71});
    tr.commit();
}

// Section 1: 361/01 (1000 appropriated, 200 committed), 361/02 (2000 appropriated, 100 paid),
// 365/01 (70 committed); section 2: 122/01 (500 appropriated). Left out by the Quadro 3
// exclusions: a commitment of category 3.3.90.47.12 and one on the budget line of modality 71.
void quadro3Pequeno(test::Instalacao& instalacao, bool tipicas = true) {
    cadastros(instalacao);
    if (tipicas)
        for (const auto& l : {despesa("522110100", "1000.00", "361", "01", "220", "3.3.90.39.00"),
                              despesa("622130100", "200.00", "361", "01", "220", "3.3.90.39.00"),
                              despesa("622130100", "50.00", "361", "01", "220", "3.3.90.39.00", 2),
                              despesa("622130100", "999.00", "361", "01", "220", "3.3.90.47.12"),
                              despesa("522110100", "2000.00", "361", "02", "220", "3.1.90.11.00"),
                              despesa("622130400", "100.00", "361", "02", "220", "3.1.90.11.00"),
                              despesa("622130100", "70.00", "365", "01", "261", "3.3.90.39.00")})
            instalacao.lanca(l);
    instalacao.lanca(despesa("522110100", "500.00", "122", "01", "220", "3.3.90.39.00"));
}

using ImpressaoQuadro3 = test::Impressao<TdmQuadroEnsino3>;

// The texts printed on the line of the first item reading `texto`, left to right.
QStringList linha(const RecordingCanvas& c, int pagina, const QString& texto) {
    const RecordedItem* ancora = c.findText(pagina, texto);
    if (!ancora) return {};
    std::vector<const RecordedItem*> itens;
    for (const RecordedItem& item : c.items(pagina))
        if (item.kind == report::ItemKind::Text &&
            std::abs(item.box.top() - ancora->box.top()) < 1e-6)
            itens.push_back(&item);
    std::sort(itens.begin(), itens.end(),
              [](auto* a, auto* b) { return a->box.left() < b->box.left(); });
    QStringList textos;
    for (const RecordedItem* item : itens) textos << item->text;
    return textos;
}

std::vector<QRectF> sombras(const RecordingCanvas& c, int pagina) {
    std::vector<QRectF> caixas;
    for (const RecordedItem& item : c.items(pagina))
        if (item.kind == report::ItemKind::Rect) caixas.push_back(item.box);
    return caixas;
}

class RelatorioQuadro3 : public ::testing::Test {
protected:
    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

TEST_F(RelatorioQuadro3, SecoesEmPaginasPropriasComTotaisDosGrupos) {
    quadro3Pequeno(instalacao);
    ImpressaoQuadro3 impressao(instalacao);
    impressao.modulo.AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    ASSERT_EQ(c.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        for (const char* texto :
             {"PREFEITURA MUNICIPAL DE TESTE", "Anexo III", "Despesas com Educação", "R$ 1",
              "Despesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF e FUNDEB do "
              "Exercício e de "
              "Exercícios Anteriores",
              "Sub", "Fonte", "Recurso", "Aplic.", "Cód.", "Classificação Econômica", "Inicial",
              "Atualizada", "Empenhada", "Liquidada", "Paga",
              "Período: 01/01/2024  até  31/03/2024",
              "Despesas com Educação  -  (Layout de acordo com Quadro 3 - AUDESP) - Planilha - "
              "Versão 2024"})
            EXPECT_NE(c.findText(p, QString::fromUtf8(texto)), nullptr)
                << texto << " na página " << p + 1;
        EXPECT_NE(c.findText(p, QStringLiteral("Página %1 de 2").arg(p + 1)), nullptr);
    }
    const RecordedItem* titulo = c.findText(0, "Despesas com Educação");
    EXPECT_TRUE(titulo->bold);
    EXPECT_EQ(titulo->align, report::Align::Center);
    EXPECT_NEAR(titulo->box.left(), kMargem + 5.3, 1e-6);
    EXPECT_NEAR(titulo->box.right(), kMargem + 278.6, 1e-6);
    EXPECT_NEAR(c.findText(0, "Paga")->box.right(), kMargem + 257.2 + 20.3, 1e-6);

    using L = QStringList;
    EXPECT_EQ(linha(c, 0, kTipicas),
              (L{kTipicas, "3.000,00", "3.000,00", "370,00", "100,00", "100,00"}));
    EXPECT_EQ(linha(c, 0, "ENSINO FUNDAMENTAL"), (L{"361", "ENSINO FUNDAMENTAL", "3.000,00",
                                                    "3.000,00", "300,00", "100,00", "100,00"}));
    EXPECT_EQ(linha(c, 0, "TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS"),
              (L{"02", "TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS", "2.000,00", "2.000,00", "100,00",
                 "100,00", "100,00"}));
    EXPECT_EQ(linha(c, 0, "FUNDEB"),
              (L{"261", "000", "FUNDEB", "0,00", "0,00", "70,00", "0,00", "0,00"}));
    EXPECT_EQ(
        linha(c, 0, "OUTROS SERVIÇOS DE TERCEIROS"),
        (L{"12", "361", "01", "220", "000", "3.3.90.39.00", "-", "OUTROS SERVIÇOS DE TERCEIROS",
           "1.000,00", "1.000,00", "200,00", "0,00", "0,00"}));
    EXPECT_EQ(c.findText(0, kAtipicas), nullptr);
    EXPECT_EQ(c.findText(0, "TOTAL:"), nullptr);
    EXPECT_EQ(c.findText(0, "3.3.90.47.12"), nullptr);

    EXPECT_EQ(linha(c, 1, kAtipicas), (L{kAtipicas, "500,00", "500,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(c.findText(1, kTipicas), nullptr);
    EXPECT_EQ(linha(c, 1, "TOTAL:"),
              (L{"TOTAL:", "3.500,00", "3.500,00", "370,00", "100,00", "100,00"}));

    // Captions and totals of the group headers bold, detail lines regular.
    EXPECT_TRUE(c.findText(0, kTipicas)->bold);
    EXPECT_TRUE(c.findText(0, "ENSINO FUNDAMENTAL")->bold);
    EXPECT_TRUE(c.findText(0, "3.000,00")->bold);
    EXPECT_FALSE(c.findText(0, "OUTROS SERVIÇOS DE TERCEIROS")->bold);
    EXPECT_FALSE(c.findText(0, "3.3.90.39.00")->bold);
    const RecordedItem* empenhado = c.findText(0, "370,00");
    EXPECT_NEAR(empenhado->box.left(), kMargem + 213.3, 1e-6);
    EXPECT_EQ(empenhado->align, report::Align::Right);
}

TEST_F(RelatorioQuadro3, LinhasAlternadasSombreadasAtravesDasSecoes) {
    quadro3Pequeno(instalacao);
    ImpressaoQuadro3 impressao(instalacao);
    // Detail lines in print order: 361/01, 361/02 and 365/01 on page 1, 122/01 on page 2. The
    // shading alternates from line to line, over group headers and the section's page break,
    // the same on a second print from the same module.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(impressao.imprime());
        const RecordingCanvas& c = impressao.canvas();
        ASSERT_EQ(c.pageCount(), 2);
        const auto p1 = sombras(c, 0), p2 = sombras(c, 1);
        ASSERT_EQ(p1.size(), 1u) << "impressão " << vez + 1;
        ASSERT_EQ(p2.size(), 1u) << "impressão " << vez + 1;
        EXPECT_NEAR(p1[0].top() + 0.3, c.findText(0, "3.1.90.11.00")->box.top(), 1e-6);
        EXPECT_NEAR(p2[0].top() + 0.3, c.findText(1, "3.3.90.39.00")->box.top(), 1e-6);
        EXPECT_NEAR(p1[0].left(), kMargem + 5.3, 1e-6);
        EXPECT_NEAR(p1[0].right(), kMargem + 278.6, 1e-6);
        EXPECT_NEAR(p1[0].height(), 4.0, 1e-6);
    }
    const auto cor =
        std::find_if(impressao.canvas().items(0).begin(), impressao.canvas().items(0).end(),
                     [](const RecordedItem& i) { return i.kind == report::ItemKind::Rect; });
    EXPECT_EQ(cor->color, QColor(233, 233, 233));
}

TEST_F(RelatorioQuadro3, SecaoSemLinhasNaoImprimeNemOTituloELinhaUnicaSemSombra) {
    quadro3Pequeno(instalacao, false);
    ImpressaoQuadro3 impressao(instalacao);
    impressao.modulo.grUnidIndex = 1;
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    ASSERT_EQ(c.pageCount(), 1);
    EXPECT_EQ(c.findText(0, kTipicas), nullptr);
    EXPECT_EQ(linha(c, 0, kAtipicas),
              (QStringList{kAtipicas, "0,50", "0,50", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(linha(c, 0, "TOTAL:"),
              (QStringList{"TOTAL:", "0,50", "0,50", "0,00", "0,00", "0,00"}));
    EXPECT_NE(c.findText(0, "R$ 1000"), nullptr);

    // One detail line: plain on every print, not shaded by what the previous print left.
    EXPECT_TRUE(sombras(c, 0).empty());
    ASSERT_TRUE(impressao.imprime());
    EXPECT_TRUE(sombras(impressao.canvas(), 0).empty());
}

// "edumetra-cli quadro 3 --formato pdf", read back with pdftotext and pdfinfo.
TEST_F(RelatorioQuadro3, PdfPelaLinhaDeComando) {
    quadro3Pequeno(instalacao);
    instalacao.fechaBanco();
    const std::string pdf = (instalacao.pasta() / "q3.pdf").string();
    const auto r = fixtures::runCli({"quadro", "3", "--ini", instalacao.pasta().string(),
                                     "--trimestre", "1", "--formato", "pdf", "--saida", pdf},
                                    {.unset = fixtures::displayVariables, .mergeError = true});
    EXPECT_EQ(r.status, 0) << r.out;

    const std::string info = fixtures::pdfInfo(pdf);
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+2\\n"))) << info;
    EXPECT_NE(info.find("QUADRO 3 - DESPESAS ORÇAMENTÁRIAS"), std::string::npos);

    const std::string texto = fixtures::pdfToText(pdf);
    const auto quebra = texto.find('\f');
    ASSERT_NE(quebra, std::string::npos);
    const std::string p1 = texto.substr(0, quebra), p2 = texto.substr(quebra);
    for (const std::string& p : {p1, p2})
        for (const char* esperado :
             {"Anexo III", "Despesas com Educação", "Classificação Econômica", "Empenhada",
              "Liquidada", "Período: 01/01/2024", "Quadro 3 - AUDESP"})
            EXPECT_NE(p.find(esperado), std::string::npos) << esperado;
    EXPECT_TRUE(std::regex_search(
        p1, std::regex("SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO +3\\.000,00 +3\\.000,00 +370,00 "
                       "+100,00 +100,00")))
        << p1;
    EXPECT_TRUE(std::regex_search(
        p1, std::regex("12 +361 +01 +220 +000 +3\\.3\\.90\\.39\\.00 +- +OUTROS SERVIÇOS")))
        << p1;
    EXPECT_NE(p1.find("Página 1 de 2"), std::string::npos);
    EXPECT_NE(p2.find("SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO"), std::string::npos);
    EXPECT_TRUE(
        std::regex_search(p2, std::regex("TOTAL: +3\\.500,00 +3\\.500,00 +370,00 +100,00 +100,00")))
        << p2;
    EXPECT_NE(p2.find("Página 2 de 2"), std::string::npos);
}

}  // namespace
}  // namespace edumetra::reports
