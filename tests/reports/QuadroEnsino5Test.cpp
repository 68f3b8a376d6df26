// The Quadro 5 report as drawn: receipts and retention side by side atop the expenditure
// table, the receipt total under the receipts only, the deduction sub-group headers, the
// footnotes after the net lines, the VAAT collected and the VAAT parts in the summary; and
// the PDF of the module from the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "reports/Modulos.h"
#include "reports/uDm_QuadroEnsino5.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

using fixtures::Lancamento;
using report::RecordedItem;
using report::RecordingCanvas;

// Recorded boxes are measured from the page edge, while the left offsets in these tests are
// relative to the printable area, so the margin is added before each comparison. Band offset 93.4,
// for example, is looked for at 99.75.
constexpr double kMargem = 6.35;
constexpr double kEsqB = 151.9;  // left edge of the retention sub-report

// Amounts are passed as text, debit first and credit second, with "0" for the unused side. The
// defaults give earmark 261/000 and the date 10/02/2024, so a call names them only when it departs
// from them. Designated initializers must follow the declaration order of Lancamento.
Lancamento receita(const char* balco, const char* codre, const char* debit, const char* credi,
                   const char* ving = "261", const char* vinc = "000",
                   db::Date datae = {2024, 2, 10}) {
    return {.balco = balco,
            .codre = codre,
            .debit = debit,
            .credi = credi,
            .datae = datae,
            .fongrupo = "02",
            .vingrupo = ving,
            .vincodigo = vinc};
}

// Expense of function 12 on budget line 1: appropriation (5221...) debited, payment
// (622130400, also committed and liquidated) credited.
Lancamento despesa(const char* balco, const char* valor, const char* catec, const char* ving,
                   const char* vinc = "000", const char* subfuncao = "361") {
    // The account prefix picks the side that receives the amount: 622130400 with "800.00" is
    // credited, 522110100 with "1000.00" is debited. The other side keeps the default of
    // Lancamento. The conditional yields the member itself, so the assignment writes straight into
    // l.
    Lancamento l{.balco = balco,
                 .fongrupo = "02",
                 .vingrupo = ving,
                 .vincodigo = vinc,
                 .cdfuncao = "12",
                 .cdsubfuncao = subfuncao,
                 .cdcatec = catec,
                 .fichaDes = 1};
    (l.balco.starts_with("622") ? l.credi : l.debit) = valor;
    return l;
}

// FUNDEB forecast 4,000.00 and collected 2,000.00; a retention of 300.00; the VAAT
// complementation (1,234.50 when `comVAAT`); remuneration appropriated 1,000.00 and paid
// 800.00, a VAAR retirement payment of 50.00 and a VAAT capital expense of 400.00.
// Last ledger date 20/03/2024.
void quadroCinco(test::Instalacao& inst, bool comVAAT = true) {
    {
        auto tr = inst.banco.connection().begin();
        fixtures::insertCadcli(tr, {});
        fixtures::insertDotacao(tr, {.ficha = 1, .modalidade = 90});
        tr.commit();
    }
    inst.lanca(receita("521210100", "17515001", "4000.00", "0"));
    // The date passed here overrides the default of 10/02/2024 and makes this the latest receipt.
    inst.lanca(receita("621200000", "17515001", "0", "2000.00", "261", "000", {2024, 3, 20}));
    inst.lanca(receita("521120101", "17115101", "0", "50.00"));
    // This debit is the retained amount that the gain line subtracts from the receipts: 2,000.00 +
    // 1,234.50 - 300.00 gives the 2.934,50 expected in the PDF.
    inst.lanca(receita("621310100", "17115101", "300.00", "0"));
    if (comVAAT) inst.lanca(receita("621200000", "17155001", "0", "1234.50", "262", "002"));
    inst.lanca(despesa("522110100", "1000.00", "3.1.90.11.00", "261"));
    inst.lanca(despesa("622130400", "800.00", "3.1.90.11.00", "261"));
    inst.lanca(despesa("622130400", "50.00", "3.1.90.01.00", "261", "003"));
    // The entry is chosen to meet both VAAT criteria at once: category 4.4.90.52.00 makes it a
    // capital expense and subfunction 365 makes it early childhood. One posting therefore shows up
    // in both VAAT parts of the summary.
    inst.lanca(despesa("622130400", "400.00", "4.4.90.52.00", "262", "002", "365"));
}

// Ties the generic print fixture to this module type. The "5" is the same key that the last test
// hands to criaModulo.
struct ImpressaoQuadro5 : test::Impressao<TdmQuadroEnsino5> {
    explicit ImpressaoQuadro5(test::Instalacao& instalacao) : Impressao(instalacao, "5") {}
};

// A drawn text with its page, so that positions compare across pages.
struct Item {
    int pagina;
    // Points into the list held by the canvas, so an Item is usable only as long as that canvas
    // and its recording last.
    const RecordedItem* item;
    // A later page wins whatever the heights; on the same page only the tops are compared, and
    // strictly. Two texts on one line are therefore not below each other in either direction.
    bool abaixoDe(const Item& outro) const {
        return pagina > outro.pagina ||
               (pagina == outro.pagina && item->box.top() > outro.item->box.top());
    }
};

// Matches the whole text, not a part of it, and ignores items that are not text. The result runs
// page by page and, within a page, in drawing order; callers rely on this when they take front(),
// back() or a fixed index.
std::vector<Item> itens(const RecordingCanvas& canvas, const char* texto) {
    std::vector<Item> encontrados;
    for (int p = 0; p < canvas.pageCount(); ++p)
        for (const RecordedItem& item : canvas.items(p))
            if (item.kind == report::ItemKind::Text && item.text == QString::fromUtf8(texto))
                encontrados.push_back({p, &item});
    return encontrados;
}

Item unico(const RecordingCanvas& canvas, const char* texto) {
    const auto todos = itens(canvas, texto);
    // EXPECT is used because ASSERT cannot return from a function that yields a value. A wrong
    // count is recorded as a failure and the function still returns: the first match, or page -1
    // with a null pointer when there is none.
    EXPECT_EQ(todos.size(), 1u) << texto;
    return todos.empty() ? Item{-1, nullptr} : todos.front();
}

// The text `texto` drawn on the same line as `linha`.
const RecordedItem* naLinha(const RecordingCanvas& canvas, const Item& linha, const char* texto) {
    // Tops may differ by less than 0.5 and still count as one line. When a figure is repeated
    // along the line, the first one drawn is returned, so a caller that cares about the column
    // must also check the left edge.
    for (const RecordedItem& i : canvas.items(linha.pagina))
        if (i.text == QString::fromUtf8(texto) &&
            std::abs(i.box.top() - linha.item->box.top()) < 0.5)
            return &i;
    return nullptr;
}

bool naEsquerda(const Item& i, double esquerda) {
    return std::abs(i.item->box.left() - (kMargem + esquerda)) < 1e-6;
}

class RelatorioQuadro5 : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so entries posted by one test are not
    // there in the next.
    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

TEST_F(RelatorioQuadro5, ReceitasEResultadoLadoALadoSobreADespesa) {
    quadroCinco(instalacao);
    ImpressaoQuadro5 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();
    ASSERT_GE(c.pageCount(), 1);
    for (const char* texto :
         {"Aplicações com Recursos do FUNDEB", "Anexo V", "R$ 1",
          "Período: 01/01/2024  até  31/03/2024",
          "Aplicação com Recursos do FUNDEB  -  (Layout de acordo com Quadro 5 - AUDESP)"})
        EXPECT_NE(c.findText(0, QString::fromUtf8(texto)), nullptr) << texto;

    // Part A: both groups with their captions; the receipt total only under the receipts.
    const Item receitas = unico(c, "RECEITAS DO FUNDEB");
    const Item minimo = unico(c, "APLICAÇÃO MÍNIMA - PROFISSIONAIS DA EDUCAÇÃO BÁSICA");
    EXPECT_TRUE(minimo.abaixoDe(receitas));
    EXPECT_EQ(itens(c, "Previsão Atualizada").size(), 2u);
    EXPECT_EQ(itens(c, "até o Período").size(), 2u);
    const Item total = unico(c, "Total da Receita");
    EXPECT_TRUE(total.abaixoDe(unico(c, "Comp. União - VAAR - Rend. Aplic. Financ. (VIII)")));
    // Together with the check before it, this fixes the vertical order of the left side: receipts
    // heading, receipt lines, their total, then the minimum.
    EXPECT_TRUE(minimo.abaixoDe(total));
    // Collected I to VIII: 2,000.00 + VAAT 1,234.50, the same as line 9 (without VAAR).
    const RecordedItem* arrecadado = naLinha(c, total, "3.234,50");
    ASSERT_NE(arrecadado, nullptr);
    EXPECT_TRUE(arrecadado->bold);
    // Only the 4,000.00 entry feeds the forecast of this total. The VAAT receipt was posted
    // without a forecast, so the two columns of the line rest on different sets of entries.
    EXPECT_NE(naLinha(c, total, "4.000,00"), nullptr);
    const Item base = unico(c, "PROFISSIONAIS EDUCAÇÃO BÁSICA*(70%,exceto VAAR)");
    EXPECT_EQ(itens(c, "2.264,15").size(), 1u);  // 70 % of 3,234.50

    // Part B beside A: its first header level with A's; the difference line prints one column.
    const Item retencoes = unico(c, "RETENÇÕES AO FUNDEB");
    EXPECT_NEAR(retencoes.item->box.top(), receitas.item->box.top(), 1e-6);
    EXPECT_TRUE(naEsquerda(retencoes, kEsqB + 8.7));
    const Item ganho = unico(c, "Recebido - Retido: (GANHO)");
    EXPECT_TRUE(naEsquerda(ganho, kEsqB + 61.1));
    const Item diferencas = unico(c, "Diferenças");
    const double topo = diferencas.item->box.top();
    for (const RecordedItem& i : c.items(diferencas.pagina)) {
        // The window starts 1.0 below the heading, which leaves out the heading's own line, and
        // ends 14.0 below it. Any text inside it and right of the sub-report's edge must sit at
        // offset 61.1; a figure in another column fails and is named in the message.
        const bool linhaDaDiferenca = i.box.top() > topo + 1.0 && i.box.top() < topo + 14.0;
        if (i.kind == report::ItemKind::Text && linhaDaDiferenca &&
            i.box.left() > kMargem + kEsqB) {
            // naEsquerda reads only the box, so the page given here plays no part.
            EXPECT_TRUE(naEsquerda({0, &i}, kEsqB + 61.1)) << i.text.toStdString();
        }
    }

    // The expenditure heading below the receipts, with its two-line column heads.
    // The heading prints again atop the table's second page; parts D and E have heads of their own.
    const auto despesas = itens(c, "DESPESAS COM RECURSOS DO FUNDEB");
    // ASSERT, because the second element is read below. Pages count from 0, so page 1 in that
    // check is the second sheet.
    ASSERT_GE(despesas.size(), 2u);
    EXPECT_TRUE(despesas.front().abaixoDe(base));
    EXPECT_EQ(despesas[1].pagina, 1);
    EXPECT_TRUE(itens(c, "Dotação Atualizada").front().abaixoDe(despesas.front()));
    // One such caption per table heading shows that the column heads are repeated along with the
    // heading and that no other part uses this caption.
    EXPECT_EQ(itens(c, "(para o Exercício)").size(), despesas.size());
}

TEST_F(RelatorioQuadro5, GruposSubgruposDotacaoENotas) {
    quadroCinco(instalacao);
    ImpressaoQuadro5 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    // unico searches all pages, so these three lines also check that no group header is printed
    // again when the table runs on to another page.
    const Item totais = unico(c, "DESPESAS TOTAIS");
    const Item deducoes = unico(c, "DEDUÇÕES");
    const Item liquidas = unico(c, "DESPESAS LÍQUIDAS");
    EXPECT_TRUE(deducoes.abaixoDe(totais) && liquidas.abaixoDe(deducoes));
    EXPECT_TRUE(totais.item->bold);
    EXPECT_EQ(totais.item->pointSize, 9);

    // Three sub-group headers, all in the deductions; "OUTRAS" also as two detail lines.
    const auto cabecalhos = [&](const char* texto) {
        // Text alone cannot tell a sub-group header from a detail line with the same caption, so
        // the point size decides: "OUTRAS" occurs three times, and only the one in size 9 is kept.
        std::vector<Item> nove;
        for (const Item& i : itens(c, texto))
            if (i.item->pointSize == 9) nove.push_back(i);
        return nove;
    };
    for (const char* subgrupo : {"PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - exceto VAAR",
                                 "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - VAAR", "OUTRAS"}) {
        const auto s = cabecalhos(subgrupo);
        // Leaves the whole test on a mismatch, since s[0] is read right after it.
        ASSERT_EQ(s.size(), 1u) << subgrupo;
        EXPECT_TRUE(s[0].abaixoDe(deducoes) && liquidas.abaixoDe(s[0])) << subgrupo;
        EXPECT_TRUE(s[0].item->bold);
    }
    const auto outras = itens(c, "OUTRAS");
    EXPECT_EQ(outras.size(), 3u);
    // Without a sub-group the first line follows its group header directly (5.8 high).
    const std::pair<Item, const char*> semSubgrupo[] = {{totais, "TOTAL(mín. 90%)**"},
                                                        {liquidas, "TOTAL (mín. 90%)**"}};
    // The two captions differ by one space before the bracket, which is what lets unico find each
    // of them exactly once. The expected gap works out to 5.65; a sub-group header in between
    // would widen it.
    for (const auto& [grupo, primeiraLinha] : semSubgrupo)
        EXPECT_NEAR(unico(c, primeiraLinha).item->box.top() - grupo.item->box.top(),
                    5.8 - 0.5 + 0.35, 1e-6)
            << primeiraLinha;
    EXPECT_EQ(itens(c, "(-) Desp.c/ Aposent. (3.1.90.01.00)").size(), 3u);

    // Appropriation only on lines 1 to 4, nothing in the deduction and net lines: 1,000.00 on
    // lines 1 and 2, both 25.00 % of the forecast 4,000.00.
    int naColunaDotacao = 0;
    // Bold texts are skipped to leave out headings. Any other text at this left edge counts, even
    // a printed 0,00, so a total of 4 means the deduction and net lines draw nothing in the
    // column.
    for (int p = 0; p < c.pageCount(); ++p)
        for (const RecordedItem& i : c.items(p))
            if (i.kind == report::ItemKind::Text && !i.bold &&
                std::abs(i.box.left() - (kMargem + 93.4)) < 1e-6)
                ++naColunaDotacao;
    EXPECT_EQ(naColunaDotacao, 4);
    const auto dotacao = itens(c, "1.000,00");
    ASSERT_EQ(dotacao.size(), 2u);
    for (const Item& i : dotacao) EXPECT_EQ(i.item->align, report::Align::Center);
    EXPECT_EQ(itens(c, "25,00 %").size(), 2u);
    const Item aposentadoria = itens(c, "(-) Desp.c/ Aposent. (3.1.90.01.00)")[1];  // the VAAR line
    // A single 622130400 entry counts as committed, liquidated and paid, so 50,00 can occur
    // several times on this line. naLinha returns the first one drawn, and the check on its left
    // edge ties it to the column at 139.4.
    const RecordedItem* cinquenta = naLinha(c, aposentadoria, "50,00");
    ASSERT_NE(cinquenta, nullptr);
    EXPECT_NEAR(cinquenta->box.left(), kMargem + 139.4, 1e-6);
    // 50.00 / 3,234.50 is 1.5458 %, printed rounded to two decimals.
    EXPECT_NE(naLinha(c, aposentadoria, "1,55 %"), nullptr);  // of 3,234.50 without VAAR

    // The two footnotes once, after the net lines, citing Law 14.113/2020.
    const Item nota1 =
        unico(c,
              "*No percentual de aplicação dos profissionais da educação não são considerados os "
              "valores relativos ao VAAR, conforme Art. 26 da Lei 14.113/2020");
    const Item nota2 =
        unico(c,
              "**No percentual de aplicação dos recursos do FUNDEB são considerados os valores "
              "relativos à Complementação da União, conforme § 3º do Art. 25 da Lei 14.113/2020");
    EXPECT_TRUE(nota1.abaixoDe(outras.back()) && nota2.abaixoDe(nota1));
    EXPECT_TRUE(naEsquerda(nota1, 10.8));
    EXPECT_EQ(nota1.item->family, "Arial");
    EXPECT_TRUE(nota1.item->bold);
}

TEST_F(RelatorioQuadro5, ComplementacaoVAATNoResumo) {
    struct Caso {
        bool comVAAT;
        const char* arrecadado;
        bool percentuais;
    };
    for (const Caso& caso : {Caso{true, "1.234,50", true}, Caso{false, "0,00", false}}) {
        // Each case needs a ledger of its own, with or without the VAAT receipt, so the
        // installation of the fixture is not used here.
        test::Instalacao inst;
        quadroCinco(inst, caso.comVAAT);
        // After the company come the flags for left, centre and right: this row prints the outer
        // two signatures and leaves out the centre, as the end of the loop checks.
        inst.assinaturas({{"1", true, false, true}});
        ImpressaoQuadro5 impressao(inst);
        ASSERT_TRUE(impressao.imprime());
        const RecordingCanvas& c = impressao.canvas();
        EXPECT_EQ(impressao.modulo.VaatArrecadado(), caso.arrecadado);

        const Item capital =
            unico(c,
                  "Recursos recebidos a título de Complementação da União VAAT - Aplicação "
                  "em Despesas de Capital - art. 27 Lei 14.113/2020");
        const Item infantil =
            unico(c,
                  "Recursos recebidos a título de Complementação da União VAAT - Aplicação "
                  "em Educação Infantil - art. 28 caput e art. 28, parágrafo único, da Lei "
                  "14.113/2020");
        EXPECT_TRUE(infantil.abaixoDe(capital));
        const Item rotulo = unico(c, "Total da Complementação da União VAAT arrecadado");
        const RecordedItem* valor = naLinha(c, rotulo, caso.arrecadado);
        ASSERT_NE(valor, nullptr);
        EXPECT_TRUE(valor->bold);
        EXPECT_EQ(valor->pointSize, 10);
        // Whole texts are compared, so these counts concern captions that stand alone; a
        // percentage inside a longer sentence would not be found.
        EXPECT_EQ(itens(c, "15%").size(), 1u);
        EXPECT_TRUE(itens(c, "50%").empty());
        EXPECT_EQ(itens(c, "Percentual mínimo de aplicação - Educação Infantil").size(), 1u);

        // The same capital expense in both parts: 400.00, at 32.40 % of the VAAT when collected.
        const Item linhaD = unico(c, "Complementação da União VAAT - Despesas de Capital");
        EXPECT_TRUE(naEsquerda(linhaD, 37.6));
        // 400.00 / 1,234.50 is 32.40 %, printed for the committed, liquidated and paid stages in
        // each of the two parts, hence 6. Without the receipt the base is zero and the figure must
        // not appear.
        EXPECT_EQ(itens(c, "32,40 %").size(), caso.percentuais ? 6u : 0u);
        const auto pagos = itens(c, "400,00");
        // The amounts, unlike the percentages, must print in both cases. Only those below the
        // capital heading count, which keeps the main expenditure table out of the 6.
        EXPECT_EQ(std::count_if(pagos.begin(), pagos.end(),
                                [&](const Item& i) { return i.abaixoDe(capital); }),
                  6);

        // Signatures below part E.
        const Item nome = unico(c, "NOME ESQUERDA");
        EXPECT_TRUE(nome.abaixoDe(itens(c, "Complementação da União VAAT").back()));
        EXPECT_TRUE(itens(c, "NOME CENTRO").empty());
    }
}

TEST_F(RelatorioQuadro5, PdfDoModuloDaLista) {
    quadroCinco(instalacao);
    instalacao.assinaturas({{"1", false, true, false}});
    const std::filesystem::path pdf = instalacao.pasta() / "q5.pdf";
    core::Tdm tdm(instalacao.ambiente);
    // Makes tdm the current data module for the code under test. It is set before the module is
    // created and cleared once the module is gone.
    core::definirDm(&tdm);
    auto modulo = criaModulo("5", tdm.DataBase());
    ASSERT_NE(modulo, nullptr);
    EXPECT_EQ(modulo->Chaves().SIGLA, "QUADRO 5_ENSINO");
    EXPECT_EQ(modulo->Chaves().Titulo, "QUADRO 5 - APLICAÇÕES COM RECURSOS DO FUNDEB");
    // The suffix must be set before printing; it ends the layout caption, which the list below
    // expects as one continuous text.
    modulo->AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    modulo->DefineSaida(std::make_unique<SaidaPdf>(QString::fromStdString(pdf.string())));
    // The period is passed twice, as the text to print and as dates, and the two have to agree.
    ASSERT_TRUE(modulo->imprime("01/01/2024", "31/03/2024", {2024, 1, 1}, {2024, 3, 31}, true, ""));
    // The module was created on tdm.DataBase(), so it is destroyed while tdm is still alive and
    // still the current data module.
    modulo.reset();
    core::definirDm(nullptr);

    const std::string texto = fixtures::pdfToText(pdf);
    for (const char* esperado : {"PREFEITURA MUNICIPAL DE TESTE",
                                 "Anexo V",
                                 "Aplicações com Recursos do FUNDEB",
                                 "Período: 01/01/2024",
                                 "RECEITAS DO FUNDEB",
                                 "Total da Receita",
                                 "3.234,50",
                                 "RETENÇÕES AO FUNDEB",
                                 "Retido até Período",
                                 "Recebido - Retido: (GANHO)",
                                 "2.934,50",
                                 "DESPESAS COM RECURSOS DO FUNDEB",
                                 "Dotação Atualizada",
                                 "DESPESAS TOTAIS",
                                 "TOTAL(mín. 90%)**",
                                 "DEDUÇÕES",
                                 "DESPESAS LÍQUIDAS",
                                 "Art. 26 da Lei 14.113/2020",
                                 "Art. 25 da Lei 14.113/2020",
                                 "Total da Complementação da União VAAT arrecadado",
                                 "1.234,50",
                                 "32,40 %",
                                 "NOME CENTRO",
                                 "Layout de acordo com Quadro 5 - AUDESP) - Planilha - Versão 2024",
                                 "Página 1 de"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // One digit away from 14.113, the law the footnotes cite; this guards against that slip
    // anywhere in the report.
    EXPECT_EQ(texto.find("14.133"), std::string::npos);
    EXPECT_EQ(texto.find("NOME ESQUERDA"), std::string::npos);
}

}  // namespace
}  // namespace edumetra::reports
