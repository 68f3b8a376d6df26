// The Quadro 5.1 report as drawn: the resources to apply atop the statement, the expenditure
// table with its groups and sub-groups, blank percentages when there is nothing to apply, the
// balance to apply in the summary; the ledger date message; and the PDF of the CLI.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/ErroUsuario.h"
#include "reports/uDm_QuadroEnsino51.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

using fixtures::Lancamento;
using report::RecordedItem;
using report::RecordingCanvas;

constexpr double kMargem = 6.35;

// Remaining FUNDEF balance of function 12 (debit on 89211...), by 31 January.
Lancamento saldo(const char* debit) {
    return {.balco = "892110100",
            .debit = debit,
            .datae = {2024, 1, 31},
            .ie = 3,
            .vingrupo = "251",
            .cdfuncao = "12"};
}

// Financial income collected on a revenue of earmark group 253.
Lancamento rendimento(const char* credi) {
    return {.balco = "621200000",
            .codre = "13210011",
            .credi = credi,
            .fongrupo = "02",
            .vingrupo = "253",
            .vincodigo = "000"};
}

// An appropriation (522110100, debit) or a payment (622130400, credit: committed, liquidated
// and paid) of function 12, sub-function 361.
Lancamento despesa(const char* balco, const char* valor, const char* fongrupo, const char* vingrupo,
                   const char* catec) {
    Lancamento l{.balco = balco,
                 .datae = {2024, 3, 20},
                 .fongrupo = fongrupo,
                 .vingrupo = vingrupo,
                 .vincodigo = "000",
                 .cdfuncao = "12",
                 .cdsubfuncao = "361",
                 .cdcatec = catec};
    (l.balco.starts_with("622") ? l.credi : l.debit) = valor;
    return l;
}

const char* const kDotacao = "522110100";
const char* const kPago = "622130400";

// Teaching staff pay, a pension and another retired-staff payment in both earmark groups.
// Application 1,100.00 (251) + 300.00 (252) committed and paid; deductions 100.00 (251) and
// 50.00 (252); net 1,250.00. Last ledger date 20/03/2024.
void quadroCincoUm(test::Instalacao& inst, bool comRecursos) {
    {
        auto tr = inst.banco.connection().begin();
        fixtures::insertCadcli(tr, {});
        tr.commit();
    }
    if (comRecursos) {
        inst.lanca(saldo("1500.00"));
        inst.lanca(rendimento("500.00"));
    }
    for (const Lancamento& l : {despesa(kDotacao, "1600.00", "02", "220", "3.1.90.11.00"),
                                despesa(kDotacao, "400.00", "05", "220", "3.3.90.39.00"),
                                despesa(kPago, "1000.00", "02", "251", "3.1.90.11.00"),
                                despesa(kPago, "60.00", "02", "251", "3.1.90.03.00"),
                                despesa(kPago, "40.00", "02", "251", "3.1.90.05.21"),
                                despesa(kPago, "20.00", "02", "252", "3.1.90.03.00"),
                                despesa(kPago, "30.00", "02", "252", "3.1.90.05.22"),
                                despesa(kPago, "250.00", "02", "252", "3.3.90.39.00")})
        inst.lanca(l);
}

struct ImpressaoQuadro51 : test::Impressao<TdmQuadroEnsino51> {
    explicit ImpressaoQuadro51(test::Instalacao& instalacao) : Impressao(instalacao, "5.1") {}
};

// Every text item of the document equal to `texto`, in page and drawing order.
std::vector<const RecordedItem*> itens(const RecordingCanvas& canvas, const QString& texto) {
    std::vector<const RecordedItem*> encontrados;
    for (int p = 0; p < canvas.pageCount(); ++p)
        for (const RecordedItem& item : canvas.items(p))
            if (item.kind == report::ItemKind::Text && item.text == texto)
                encontrados.push_back(&item);
    return encontrados;
}

std::vector<const RecordedItem*> itens(const RecordingCanvas& canvas, const char* texto) {
    return itens(canvas, QString::fromUtf8(texto));
}

const RecordedItem* primeiro(const RecordingCanvas& canvas, const char* texto) {
    const auto todos = itens(canvas, texto);
    return todos.empty() ? nullptr : todos.front();
}

// The item of `texto` whose right edge is `direita` (millimetres from the band's left edge).
const RecordedItem* naColuna(const RecordingCanvas& canvas, const char* texto, double direita) {
    for (const RecordedItem* i : itens(canvas, texto))
        if (std::abs(i->box.right() - (kMargem + direita)) < 1e-6) return i;
    return nullptr;
}

class RelatorioQuadro51 : public ::testing::Test {
protected:
    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

TEST_F(RelatorioQuadro51, RecursosAplicacaoESaldo) {
    quadroCincoUm(instalacao, true);
    ImpressaoQuadro51 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();
    ASSERT_EQ(c.pageCount(), 1);

    for (const char* texto :
         {"Aplicações com Recursos do FUNDEF", "Saldo de Exercícios Anteriores", "Anexo V.1",
          "R$ 1", "Período: 01/01/2024  até  31/03/2024", "DESPESAS COM RECURSOS DO FUNDEF",
          "Dotação Atualizada", "(para o Exercício)", "Despesa Empenhada", "Despesa Liquidada",
          "Despesa Paga",
          "Aplicação com Recursos do FUNDEF - Saldo de Exercícios Anteriores  -  (Layout de acordo "
          "com Quadro 5.1 - "
          "AUDESP)"})
        EXPECT_NE(primeiro(c, texto), nullptr) << texto;
    EXPECT_EQ(itens(c, "(até o Período)").size(), 3u);
    EXPECT_EQ(itens(c, "Valor").size(), 4u);
    const RecordedItem* anexo = primeiro(c, "Anexo V.1");
    EXPECT_NEAR(anexo->box.right(), kMargem + 262.2 + 15.2, 1e-6);
    EXPECT_NEAR(anexo->box.top(), kMargem + 3.7, 1e-6);

    // Part A atop the statement, bold: 1,500.00 + 500.00 to apply.
    const RecordedItem* recursos = primeiro(c, "RECEITAS DE EXERCÍCIOS ANTERIORES NÃO APLICADAS");
    ASSERT_NE(recursos, nullptr);
    double topo = recursos->box.top();
    for (const auto& [titulo, valor] :
         {std::pair{"SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES", "1.500,00"},
          std::pair{"RECEITA DE APLICAÇÕES FINANCEIRAS NO EXERCÍCIO", "500,00"},
          std::pair{"TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO", "2.000,00"}}) {
        const RecordedItem* linha = primeiro(c, titulo);
        ASSERT_NE(linha, nullptr) << titulo;
        EXPECT_TRUE(linha->bold);
        EXPECT_GT(linha->box.top(), topo);
        const RecordedItem* v = naColuna(c, valor, 100.3 + 24.3);
        ASSERT_NE(v, nullptr) << valor;
        EXPECT_TRUE(v->bold);
        EXPECT_NEAR(v->box.top(), linha->box.top(), 1e-6);
        topo = linha->box.top();
    }
    // The expenditure heading follows part A, however many lines it printed.
    EXPECT_GT(primeiro(c, "DESPESAS COM RECURSOS DO FUNDEF")->box.top(), topo);

    // Groups in order; the line 1 TOTAL with appropriation and all four percentages of 2,000.00.
    const RecordedItem* aplicacao = primeiro(c, "APLICAÇÃO NO EXERCÍCIO");
    const RecordedItem* deducoes = primeiro(c, "DEDUÇÕES");
    const RecordedItem* liquidas = primeiro(c, "DESPESAS LÍQUIDAS");
    ASSERT_TRUE(aplicacao && deducoes && liquidas);
    EXPECT_LT(aplicacao->box.top(), deducoes->box.top());
    EXPECT_LT(deducoes->box.top(), liquidas->box.top());
    EXPECT_EQ(aplicacao->pointSize, 9);
    EXPECT_TRUE(aplicacao->bold);
    const RecordedItem* total = primeiro(c, "TOTAL");
    ASSERT_NE(total, nullptr);
    // The empty sub-group still prints its header line between the group caption and the rows.
    EXPECT_NEAR(total->box.top() - aplicacao->box.top(), (5.6 - 0.4) + 4.8 + 0.4, 1e-6);
    struct Celula {
        const char* texto;
        double direita;
    };
    for (const Celula& cel : {Celula{"2.000,00", 93.4 + 30.4}, Celula{"100,00 %", 124.6 + 14.3},
                              Celula{"1.400,00", 139.4 + 30.4}, Celula{"70,00 %", 170.7 + 14.3},
                              Celula{"1.400,00", 185.5 + 30.4}, Celula{"70,00 %", 216.7 + 14.3},
                              Celula{"1.400,00", 232.0 + 30.4}, Celula{"70,00 %", 263.0 + 14.3}}) {
        const RecordedItem* item = naColuna(c, cel.texto, cel.direita);
        ASSERT_NE(item, nullptr) << cel.texto << " em " << cel.direita;
        EXPECT_FALSE(item->bold);
    }
    EXPECT_NEAR(naColuna(c, "2.000,00", 93.4 + 30.4)->box.top(), total->box.top(), 1e-6);

    // Deductions under their sub-group captions, pensions above the other retired staff.
    std::vector<const RecordedItem*> subgrupos;
    for (const char* s : {"MAGISTÉRIO", "OUTRAS"})
        for (const RecordedItem* i : itens(c, s))
            if (i->bold && i->pointSize == 9) subgrupos.push_back(i);
    ASSERT_EQ(subgrupos.size(), 2u);
    const auto pensoes = itens(c, "(-) Desp.c/ Pensões (3.1.90.03.00)");
    const auto inativos = itens(c, "(-) Outras Despesas com Inativos");
    ASSERT_EQ(pensoes.size(), 2u);
    ASSERT_EQ(inativos.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GT(pensoes[i]->box.top(), subgrupos[i]->box.top());
        EXPECT_NEAR(inativos[i]->box.top() - pensoes[i]->box.top(), 4.2, 1e-6);
    }
    EXPECT_LT(inativos[0]->box.top(), subgrupos[1]->box.top());
    EXPECT_NE(naColuna(c, "60,00", 139.4 + 30.4), nullptr);
    EXPECT_NE(naColuna(c, "3,00 %", 170.7 + 14.3), nullptr);

    // Net 1,250.00 (62.50 %); part C: 2,000.00 less 1,250.00, below the table.
    EXPECT_NE(naColuna(c, "62,50 %", 263.0 + 14.3), nullptr);
    const RecordedItem* pendente = primeiro(c, "SALDO PENDENTE DE APLICAÇÃO");
    ASSERT_NE(pendente, nullptr);
    EXPECT_TRUE(pendente->bold);
    EXPECT_GT(pendente->box.top(), itens(c, "1.250,00").back()->box.top());
    const RecordedItem* valorPendente = naColuna(c, "750,00", 100.3 + 24.3);
    ASSERT_NE(valorPendente, nullptr);
    EXPECT_NEAR(valorPendente->box.top(), pendente->box.top(), 1e-6);
}

TEST_F(RelatorioQuadro51, SemRecursosAAplicarPercentuaisEmBranco) {
    quadroCincoUm(instalacao, false);
    ImpressaoQuadro51 impressao(instalacao);
    impressao.modulo.grUnidIndex = 1;
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    EXPECT_NE(c.findText(0, "R$ 1000"), nullptr);
    // The amounts print in thousands; no percentage cell prints, only the "%" captions.
    EXPECT_NE(naColuna(c, "1,40", 139.4 + 30.4), nullptr);
    EXPECT_NE(naColuna(c, "2,00", 93.4 + 30.4), nullptr);
    int percentuais = 0;
    for (int p = 0; p < c.pageCount(); ++p)
        for (const QString& t : c.texts(p))
            if (t.endsWith(" %")) ++percentuais;
    EXPECT_EQ(percentuais, 0);
    EXPECT_EQ(itens(c, "%").size(), 4u);
    EXPECT_NE(naColuna(c, "-1,25", 100.3 + 24.3), nullptr);

    // A second print recomputes each part from empty row sets.
    impressao.modulo.grUnidIndex = 0;
    ASSERT_TRUE(impressao.imprime());
    EXPECT_EQ(impressao.modulo.cdsQ51A.recordCount(), 3u);
    EXPECT_EQ(impressao.modulo.cdsQ51B.recordCount(), 12u);
    EXPECT_EQ(impressao.modulo.cdsQ51C.recordCount(), 1u);
    EXPECT_NE(naColuna(impressao.canvas(), "-1.250,00", 100.3 + 24.3), nullptr);
}

// The ledger posted up to March only: the same message as every other module, nothing computed
// or printed, the wait window closed.
TEST_F(RelatorioQuadro51, DiarioAtrasadoAvisaENaoImprime) {
    quadroCincoUm(instalacao, true);
    ImpressaoQuadro51 impressao(instalacao);
    try {
        impressao.imprime({2024, 4, 30});
        ADD_FAILURE() << "sem erro";
    } catch (const core::ErroUsuario& e) {
        EXPECT_STREQ(e.what(),
                     "O diário só foi lançado até a data de 20/03/2024. Modifique a data final até "
                     "20/03/2024");
    }
    EXPECT_EQ(impressao.saida->impressoes(), 0);
    EXPECT_FALSE(impressao.modulo.cdsQ51A.active());
    EXPECT_FALSE(impressao.modulo.cdsQ51B.active());
    EXPECT_EQ(usuario.esperasAbertas, usuario.esperasFechadas);
}

// --- the PDF through "edumetra-cli quadro 5.1" ---

TEST_F(RelatorioQuadro51, PdfPelaLinhaDeComando) {
    quadroCincoUm(instalacao, true);
    instalacao.assinaturas({{"1", false, true, false}});
    instalacao.fechaBanco();
    const std::filesystem::path pdf = instalacao.pasta() / "q51.pdf";

    const auto r =
        fixtures::runCli({"quadro", "5.1", "--ini", instalacao.pasta().string(), "--trimestre", "1",
                          "--formato", "pdf", "--saida", pdf.string()},
                         {.unset = fixtures::displayVariables, .mergeError = true});
    ASSERT_EQ(r.status, 0) << r.out;

    const std::string texto = fixtures::pdfToText(pdf);
    for (const char* esperado :
         {"PREFEITURA MUNICIPAL DE TESTE", "Anexo V.1", "Aplicações com Recursos do FUNDEF",
          "Saldo de Exercícios Anteriores", "Período: 01/01/2024", "31/03/2024",
          "RECEITAS DE EXERCÍCIOS ANTERIORES NÃO APLICADAS",
          "TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO", "DESPESAS COM RECURSOS DO FUNDEF",
          "APLICAÇÃO NO EXERCÍCIO", "DEDUÇÕES", "DESPESAS LÍQUIDAS",
          "(-) Outras Despesas com Inativos", "62,50 %", "SALDO PENDENTE DE APLICAÇÃO",
          "NOME CENTRO", "Layout de acordo com Quadro 5.1 - AUDESP) - Planilha - Versão 2024",
          "Página 1 de 1"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado;
    EXPECT_EQ(texto.find("NOME ESQUERDA"), std::string::npos);
    // The line 1 TOTAL reads across: appropriation, then each amount with its percentage.
    EXPECT_NE(texto.find("2.000,00    100,00 %"), std::string::npos) << texto;
}

}  // namespace
}  // namespace edumetra::reports
