// The Quadro 2 report as drawn: title, section titles and column captions, group headers with
// totals computed ahead, the blank repeated initial-forecast total, section subtotals, the
// grand total, the FUNDEB complementation sub-report with its note; and the PDF of the CLI.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "reports/uDm_QuadroEnsino2.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

using fixtures::Lancamento;
using report::RecordedItem;
using report::RecordingCanvas;

constexpr double kMargem = 6.35;

Lancamento rec(const char* balco, const char* codre, const char* fon, const char* ving,
               const char* vinc, const char* debit, const char* credi,
               db::Date datae = {2024, 2, 10}) {
    return {.balco = balco,
            .codre = codre,
            .debit = debit,
            .credi = credi,
            .datae = datae,
            .fongrupo = fon,
            .vingrupo = ving,
            .vincodigo = vinc};
}

// Section 1: transfers of sources 02 and 05 with the same initial forecast (120,000.00), and a
// financial income of source 05 without forecast. Section 2: FUNDEB transfers and the income
// of the VAAR complementation. Last ledger date 20/03/2024.
void quadroDois(test::Instalacao& inst, bool comSecao1 = true) {
    {
        auto tr = inst.banco.connection().begin();
        fixtures::insertCadcli(tr, {});
        fixtures::insertFonte(tr, "02", "TRANSFERÊNCIAS DO ESTADO");
        fixtures::insertFonte(tr, "05", "TRANSFERÊNCIAS DA UNIÃO");
        fixtures::insertVinculo(tr, "212", "000", "SALÁRIO-EDUCAÇÃO");
        fixtures::insertVinculo(tr, "261", "000", "FUNDEB - IMPOSTOS E TRANSFERÊNCIAS");
        fixtures::insertVinculo(tr, "263", "003", "FUNDEB - COMPLEMENTAÇÃO VAAR");
        fixtures::insertReceita(tr, "1.7.1.4.50.0.1", "171450010000", "SALÁRIO-EDUCAÇÃO");
        fixtures::insertReceita(tr, "1.3.2.1.00.1.1", "132100110000",
                                "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS");
        fixtures::insertReceita(tr, "1.7.5.1.50.0.1", "175150010000", "TRANSFERÊNCIAS DO FUNDEB");
        tr.commit();
    }
    if (comSecao1) {
        inst.lanca(
            rec("521110101", "17145001", "02", "212", "000", "120000.00", "0", {2024, 1, 2}));
        inst.lanca(rec("621210101", "17145001", "02", "212", "000", "0", "30000.00"));
        inst.lanca(
            rec("521110101", "17145001", "05", "212", "000", "120000.00", "0", {2024, 1, 2}));
        inst.lanca(rec("521290101", "17145001", "05", "212", "000", "30000.00", "0"));
        inst.lanca(rec("621210101", "17145001", "05", "212", "000", "0", "40000.00"));
        inst.lanca(rec("621210101", "13210011", "05", "212", "000", "0", "500.00"));
    }
    inst.lanca(rec("521110101", "17515001", "02", "261", "000", "800000.00", "0", {2024, 1, 2}));
    inst.lanca(rec("621210101", "17515001", "02", "261", "000", "0", "200000.00"));
    inst.lanca(rec("621210101", "13210011", "02", "263", "003", "0", "250.00", {2024, 3, 20}));
}

using ImpressaoQuadro2 = test::Impressao<TdmQuadroEnsino2>;

// Every text item of the document equal to `texto`, in page and drawing order.
std::vector<const RecordedItem*> itens(const RecordingCanvas& canvas, const QString& texto) {
    std::vector<const RecordedItem*> encontrados;
    for (int p = 0; p < canvas.pageCount(); ++p)
        for (const RecordedItem& item : canvas.items(p))
            if (item.kind == report::ItemKind::Text && item.text == texto)
                encontrados.push_back(&item);
    return encontrados;
}

const RecordedItem* primeiro(const RecordingCanvas& canvas, const char* texto) {
    const auto todos = itens(canvas, QString::fromUtf8(texto));
    return todos.empty() ? nullptr : todos.front();
}

std::size_t negritosEm(const RecordingCanvas& canvas, const char* texto, double esquerda) {
    std::size_t n = 0;
    for (const RecordedItem* i : itens(canvas, QString::fromUtf8(texto)))
        if (i->bold && std::abs(i->box.left() - (kMargem + esquerda)) < 1e-6) ++n;
    return n;
}

class RelatorioQuadro2 : public ::testing::Test {
protected:
    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

TEST_F(RelatorioQuadro2, SecoesGruposETotais) {
    quadroDois(instalacao);
    ImpressaoQuadro2 impressao(instalacao);
    impressao.tdm.TIPOQ2 = "C";
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();
    ASSERT_GE(c.pageCount(), 1);

    for (const char* texto :
         {"Relatório das Receitas Vinculadas de Educação", "Anexo II", "R$ 1", "Fonte", "Recurso",
          "Cód.", "Aplic.", "Classificação Econômica da Receita", "Previsão Inicial",
          "Previsão Atualizada", "Arrecadação", "até o Período",
          "Período: 01/01/2024  até  31/03/2024",
          "Receitas Vinculadas de Educação  -  (Layout de acordo com Quadro 2 - AUDESP)"})
        EXPECT_NE(c.findText(0, QString::fromUtf8(texto)), nullptr) << texto;
    const RecordedItem* titulo =
        c.findText(0, QString::fromUtf8("Relatório das Receitas Vinculadas de Educação"));
    EXPECT_TRUE(titulo->bold);
    EXPECT_EQ(titulo->align, report::Align::Center);
    EXPECT_NEAR(titulo->box.left(), kMargem + 18.8, 1e-6);
    EXPECT_NEAR(titulo->box.right(), kMargem + 270.1, 1e-6);

    // Section titles in order, each under its column captions; a subtotal per section.
    const RecordedItem* secao1 = primeiro(c, "RECEITAS VINCULADAS (EXCETO FUNDEB)");
    const RecordedItem* secao2 = primeiro(c, "FUNDEB");
    ASSERT_TRUE(secao1 && secao2);
    EXPECT_TRUE(secao1->bold);
    EXPECT_EQ(secao1->pointSize, 9);
    EXPECT_EQ(itens(c, QString::fromUtf8("do Exercício")).size(), 4u);
    EXPECT_EQ(itens(c, "SUBTOTAL DAS RECEITAS").size(), 2u);

    // Source groups start over for each line: source 05 heads the transfers and, again, the
    // financial income of section 1.
    EXPECT_EQ(itens(c, QString::fromUtf8("TRANSFERÊNCIAS DA UNIÃO")).size(), 2u);
    EXPECT_EQ(itens(c, QString::fromUtf8("TRANSFERÊNCIAS DO ESTADO")).size(),
              3u);  // lines 1, 3 and 4
    EXPECT_NE(primeiro(c, "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"), nullptr);
    EXPECT_NE(primeiro(c, "SALÁRIO-EDUCAÇÃO"), nullptr);

    // Initial forecast 120,000.00: detail and application-code header of both sources, but the
    // source header only once (source 05 repeats source 02's total).
    EXPECT_EQ(negritosEm(c, "120.000,00", 182.0), 3u);
    // Source 02 has no other update: its rows print 120,000.00 as updated forecast too.
    EXPECT_EQ(itens(c, "120.000,00").size(), 8u);
    // Source 05's updated forecast and collection still print in its header.
    EXPECT_EQ(negritosEm(c, "150.000,00", 212.5), 2u);
    EXPECT_EQ(negritosEm(c, "40.000,00", 242.9), 2u);

    // Section subtotals and the grand total.
    for (const char* total :
         {"240.000,00", "70.500,00", "800.000,00", "200.250,00", "1.040.000,00", "270.750,00"})
        EXPECT_NE(primeiro(c, total), nullptr) << total;
    const RecordedItem* total = primeiro(c, "TOTAL:");
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(primeiro(c, "1.040.000,00")->bold);
    EXPECT_NEAR(primeiro(c, "1.040.000,00")->box.top(), total->box.top(), 1e-6);
}

TEST_F(RelatorioQuadro2, ComplementacaoDoFundebComNota) {
    quadroDois(instalacao);
    ImpressaoQuadro2 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    const RecordedItem* titulo = primeiro(c, "Receitas da Complementação do Fundeb (*)");
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->bold);
    EXPECT_EQ(titulo->pointSize, 12);
    EXPECT_GT(titulo->box.top(), primeiro(c, "TOTAL:")->box.top());
    for (const char* texto :
         {"Transferências", "Recebidas", "Receitas de Aplicações", "Financeiras"})
        EXPECT_NE(primeiro(c, texto), nullptr) << texto;

    // Always three lines; only VAAR has financial income.
    double topoAnterior = titulo->box.top();
    for (const char* linha : {"Complementação da União VAAF", "Complementação da União VAAT",
                              "Complementação da União VAAR"}) {
        const RecordedItem* item = primeiro(c, linha);
        ASSERT_NE(item, nullptr) << linha;
        EXPECT_TRUE(item->bold);
        EXPECT_EQ(item->pointSize, 9);
        EXPECT_NEAR(item->box.left(), kMargem + 22.5, 1e-6);
        EXPECT_GT(item->box.top(), topoAnterior);
        topoAnterior = item->box.top();
    }
    const auto rendimentos = itens(c, "250,00");
    EXPECT_EQ(std::count_if(rendimentos.begin(), rendimentos.end(),
                            [&](const RecordedItem* i) {
                                return std::abs(i->box.right() - (kMargem + 243.0 + 26.7)) < 1e-6 &&
                                       std::abs(i->box.top() - (topoAnterior + 0.2)) < 1e-6;
                            }),
              1);
    EXPECT_GE(itens(c, "0,00").size(), 5u);

    const RecordedItem* nota =
        primeiro(c, "(*) Trata-se de detalhamento do quadro de receitas do Fundeb acima.");
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->pointSize, 10);
    EXPECT_GT(nota->box.top(), topoAnterior);
}

TEST_F(RelatorioQuadro2, SecaoSemLinhasNaoImprimeETotalIgualAoSubtotal) {
    quadroDois(instalacao, false);
    ImpressaoQuadro2 impressao(instalacao);
    impressao.modulo.grUnidIndex = 1;
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    EXPECT_EQ(primeiro(c, "RECEITAS VINCULADAS (EXCETO FUNDEB)"), nullptr);
    EXPECT_NE(primeiro(c, "FUNDEB"), nullptr);
    EXPECT_EQ(itens(c, "SUBTOTAL DAS RECEITAS").size(), 1u);
    EXPECT_NE(c.findText(0, "R$ 1000"), nullptr);
    // 800,000.00 in thousands, initial and updated: detail, code and source headers, subtotal, total.
    EXPECT_EQ(itens(c, "800,00").size(), 10u);
    EXPECT_EQ(impressao.modulo.Resultado().unidade, 1000);

    // A second print recomputes: the complementation keeps its three lines.
    impressao.modulo.grUnidIndex = 0;
    ASSERT_TRUE(impressao.imprime());
    EXPECT_EQ(impressao.modulo.cdsFundeb.recordCount(), 3u);
    EXPECT_EQ(itens(impressao.canvas(), "800.000,00").size(), 10u);
}

// --- the PDF through "edumetra-cli quadro 2" ---

TEST_F(RelatorioQuadro2, PdfPelaLinhaDeComando) {
    quadroDois(instalacao);
    instalacao.assinaturas({{"1", true, false, true}});
    instalacao.fechaBanco();
    const std::filesystem::path pdf = instalacao.pasta() / "q2.pdf";

    const auto r =
        fixtures::runCli({"quadro", "2", "--ini", instalacao.pasta().string(), "--trimestre", "1",
                          "--formato", "pdf", "--saida", pdf.string()},
                         {.unset = fixtures::displayVariables, .mergeError = true});
    ASSERT_EQ(r.status, 0) << r.out;

    const std::string texto = fixtures::pdfToText(pdf);
    for (const char* esperado :
         {"PREFEITURA MUNICIPAL DE TESTE",
          "Anexo II",
          "Relatório das Receitas Vinculadas de Educação",
          "R$ 1",
          "Período: 01/01/2024",
          "31/03/2024",
          "RECEITAS VINCULADAS (EXCETO FUNDEB)",
          "FUNDEB",
          "TRANSFERÊNCIAS DA UNIÃO",
          "17145001",
          "- SALÁRIO-EDUCAÇÃO",
          "SUBTOTAL DAS RECEITAS",
          "TOTAL:",
          "1.040.000,00",
          "270.750,00",
          "Receitas da Complementação do Fundeb (*)",
          "Complementação da União VAAR",
          "(*) Trata-se de detalhamento do quadro de receitas do Fundeb acima.",
          "NOME ESQUERDA",
          "NOME DIREITA",
          "Layout de acordo com Quadro 2 - AUDESP) - Planilha - Versão 2024",
          "Página 1 de"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado;
    EXPECT_EQ(texto.find("NOME CENTRO"), std::string::npos);
}

}  // namespace
}  // namespace edumetra::reports
