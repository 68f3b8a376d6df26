/*
 * Posts hand-made ledger entries to a temporary database, has the three parts of the statement
 * calculated into row sets, and compares lines, titles and percentages with amounts worked out by
 * hand. Part A returns a Totais whose TotalAplicar is the denominator of part B's percentages;
 * part B writes TotalEmpenhadoLiquido into the same object, and part C shows the difference of the
 * two. The parts therefore run in the order A, B, C with one Totais passed along. The last test
 * goes through calculaPedido instead of calling the parts directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contextos.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro51.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using statements::TEnsinoQ51;

// Remaining FUNDEF balance (debit on 89211...) of function 12.
Lancamento saldo(const char* debit, db::Date datae, int ie, std::string vingrupo = "251") {
    Lancamento l;
    l.balco = "892110100";
    l.debit = debit;
    l.datae = datae;
    l.ie = ie;
    l.cdfuncao = "12";
    l.vingrupo = std::move(vingrupo);
    return l;
}

// Financial income collected (6212...) on an application revenue of an earmark group.
Lancamento rendimento(const char* credi, std::string vingrupo) {
    // No date is set, so the entry keeps the default date of Lancamento. The group decides whether
    // it counts: 253 does, 220 does not.
    Lancamento l;
    l.balco = "621200000";
    l.codre = "13210011";
    l.credi = credi;
    l.fongrupo = "02";
    l.vingrupo = std::move(vingrupo);
    l.vincodigo = "000";
    return l;
}

// An expense entry of function 12 with its classification in the ledger: the updated
// appropriation (522110100), committed only (622130100) or paid (622130400, which also counts
// as committed and liquidated).
Lancamento despesa(const char* balco, const char* valor, std::string fongrupo, std::string vingrupo,
                   std::string catec, std::string subfuncao = "361") {
    Lancamento l;
    // The account prefix picks the side of the amount: 622... is credited, anything else debited.
    // "400.00" on kPago lands in credi, "1000.00" on kDotacao in debit.
    l.balco = balco;
    (l.balco.starts_with("622") ? l.credi : l.debit) = valor;
    l.fongrupo = std::move(fongrupo);
    l.vingrupo = std::move(vingrupo);
    l.vincodigo = "000";
    l.cdfuncao = "12";
    l.cdsubfuncao = std::move(subfuncao);
    l.cdcatec = std::move(catec);
    return l;
}

const char* const kDotacao = "522110100";
const char* const kEmpenho = "622130100";
const char* const kPago = "622130400";

// A copied row of part B. The amounts stay Cells because the tests must tell an empty cell from a
// zero.
struct LinhaB {
    int ordem = 0;
    std::string grupo, subgrupo, titulo;
    rowset::Cell dotacao, dotacaoPer, empenhado, empenhadoPer, liquidado, pago, pagoPer;
};

std::vector<LinhaB> linhasB(rowset::RowSet& cds) {
    // The braces below fill LinhaB by position, so the order of the columns must match the order
    // of its members.
    std::vector<LinhaB> linhas;
    for (cds.first(); !cds.eof(); cds.next())
        linhas.push_back({cds.value("ORDEM").asInteger(), cds.value("GRUPO").asString(),
                          cds.value("SUBGRUPO").asString(), cds.value("TITULO").asString(),
                          cds.value("DOTACAO"), cds.value("DOTACAO_PER"), cds.value("EMPENHADO"),
                          cds.value("EMPENHADO_PER"), cds.value("LIQUIDADO"), cds.value("PAGO"),
                          cds.value("PAGO_PER")});
    return linhas;
}

// Leaves the cursor past the last row; call first() before reading another column.
std::vector<double> valores(rowset::RowSet& cds) {
    std::vector<double> v;
    for (cds.first(); !cds.eof(); cds.next()) v.push_back(cds.value("VALOR").asDouble());
    return v;
}

class Quadro51 : public ::testing::Test {
protected:
    // Fiscal year, first day, last day and divisor. The period ends on 29 February so that an
    // entry of 1 February lies inside it and yet after the balance's bound of 31 January.
    void SetUp() override { ctx.periodo = {2024, {2024, 1, 1}, {2024, 2, 29}, 1}; }

    // Adds to what is already posted; nothing is cleared between two calls in one test.
    void lanca(const std::vector<Lancamento>& lancamentos) {
        fixtures::insertLancamentos(banco.connection(), lancamentos);
    }

    // Application and deductions of the earmark groups 251 (teaching staff) and 252.
    void lancaDespesas() {
        // Group 251 commits 200+400+100+30+20+10 = 760, of which 560 is paid; group 252 commits
        // and pays 40+60+5 = 105.
        lanca({despesa(kDotacao, "1000.00", "02", "220", "3.1.90.11.00"),  // lines 1 and 2
               despesa(kDotacao, "500.00", "05", "220", "3.3.90.39.00"),   // lines 1 and 3
               despesa(kDotacao, "999.00", "01", "220", "3.1.90.11.00"),   // other source
               despesa(kEmpenho, "200.00", "02", "251", "3.1.90.11.00"),
               despesa(kPago, "400.00", "02", "251", "3.1.90.11.00"),
               despesa(kPago, "100.00", "02", "251", "3.1.90.01.00"),        // retirement: 10
               despesa(kPago, "30.00", "02", "251", "3.1.90.92.31"),         // 10 as well
               despesa(kPago, "20.00", "02", "251", "3.1.90.03.00"),         // pension: 11
               despesa(kPago, "10.00", "02", "251", "3.1.90.05.21"),         // other retired: 11
               despesa(kPago, "40.00", "01", "252", "3.1.90.03.00", "365"),  // pension: 21 anyway
               despesa(kPago, "60.00", "01", "252", "3.1.90.01.00"),         // retirement: not 20
               despesa(kPago, "5.00", "05", "252", "3.1.90.05.22"),          // other retired: 21
               despesa(kPago, "7.00", "02", "220", "3.1.90.11.00")});        // not FUNDEF
    }

    // Must stay declared before ctx, which is built from its connection.
    fixtures::TempDatabase banco;
    test::Contextos ctx{banco.connection()};
    rowset::RowSet a{"cdsQ51A"}, b{"cdsQ51B"}, c{"cdsQ51C"};
};

TEST_F(Quadro51, SaldoAte31DeJaneiroDoExercicioMaisRendimentos) {
    // The balance is 1000 + 100 = 1100 and the income 50.25, which gives 1150.25 to apply; the
    // other entries each break one condition.
    lanca({saldo("1000.00", {2024, 1, 31}, 3), saldo("100.00", {2024, 1, 2}, 0, "253"),
           saldo("200.00", {2024, 2, 1}, 3),        // after 31 January, inside the period
           saldo("40.00", {2024, 1, 10}, 4),        // IE above 3
           saldo("8.00", {2024, 1, 10}, 1, "220"),  // not a FUNDEF group
           rendimento("50.25", "253"), rendimento("33.00", "220")});
    Lancamento outraFuncao = saldo("1.00", {2024, 1, 10}, 1);
    outraFuncao.cdfuncao = "10";
    lanca({outraFuncao});

    const TEnsinoQ51::Totais totais = TEnsinoQ51::GeraQuadroA(ctx.novo(), a);
    EXPECT_EQ(valores(a), (std::vector<double>{1100, 50.25, 1150.25}));
    EXPECT_DOUBLE_EQ(totais.TotalAplicar, 1150.25);
    // valores() has run to the end of the set, so the cursor is rewound to read the first title.
    a.first();
    EXPECT_EQ(a.value("TITULO").asString(), "SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES");
    EXPECT_EQ(a.indexFieldNames(), "ORDEM");

    // The bound follows the fiscal year, whatever the period; the unit divides every line.
    ctx.periodo.DataFim = {2024, 12, 31};
    // Lines are rounded to two decimals after the division: 50.25 / 1000 = 0.05025 gives 0.05, and
    // 1150.25 / 1000 gives 1.15.
    ctx.periodo.Divisor = 1000;
    TEnsinoQ51::GeraQuadroA(ctx.novo(), a);
    EXPECT_EQ(valores(a), (std::vector<double>{1.1, 0.05, 1.15}));

    // The bound moves to 31 January 2023, before the posted balances, so the first line falls to
    // 0.
    ctx.periodo.Exercicio = 2023;
    TEnsinoQ51::GeraQuadroA(ctx.novo(), a);
    EXPECT_DOUBLE_EQ(valores(a).front(), 0);

    ctx.periodo.Exercicio = 0;
    EXPECT_THROW(TEnsinoQ51::GeraQuadroA(ctx.novo(), a), std::invalid_argument);
}

TEST_F(Quadro51, AplicacaoDeducoesELiquidas) {
    lancaDespesas();
    // TotalAplicar is set by hand to 2000 instead of coming from part A, so a percentage is simply
    // the amount divided by 20: 865 gives 43.25.
    TEnsinoQ51::Totais totais{2000, 0};
    TEnsinoQ51::GeraQuadroB(ctx.novo(), b, totais);
    const auto linhas = linhasB(b);

    struct Esperado {
        int ordem;
        const char* subgrupo;
        const char* titulo;
        double empenhado, pago;
    };
    const std::vector<Esperado> esperados = {
        {1, "", "TOTAL", 865, 665},
        {2, "", "MAGISTÉRIO", 760, 560},
        {3, "", "OUTRAS", 105, 105},
        {10, "MAGISTÉRIO", "(-) Desp.c/ Aposent. (3.1.90.01.00)", 130, 130},
        {11, "MAGISTÉRIO", "(-) Desp.c/ Pensões (3.1.90.03.00)", 20, 20},
        {11, "MAGISTÉRIO", "(-) Outras Despesas com Inativos", 10, 10},
        {20, "OUTRAS", "(-) Desp.c/ Aposent. (3.1.90.01.00)", 0, 0},
        {21, "OUTRAS", "(-) Desp.c/ Pensões (3.1.90.03.00)", 40, 40},
        {21, "OUTRAS", "(-) Outras Despesas com Inativos", 5, 5},
        {30, "", "TOTAL", 660, 460},
        {31, "", "MAGISTÉRIO", 600, 400},
        {32, "", "OUTRAS", 60, 60},
    };
    ASSERT_EQ(linhas.size(), esperados.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas[i];
        const auto& e = esperados[i];
        SCOPED_TRACE("linha " + std::to_string(i + 1) + ": " + e.titulo);
        EXPECT_EQ(l.ordem, e.ordem);
        EXPECT_EQ(l.subgrupo, e.subgrupo);
        EXPECT_EQ(l.titulo, e.titulo);
        EXPECT_DOUBLE_EQ(l.empenhado.asDouble(), e.empenhado);
        // No entry is liquidated without being paid, so both columns share one expected value.
        EXPECT_DOUBLE_EQ(l.liquidado.asDouble(), e.pago);
        EXPECT_DOUBLE_EQ(l.pago.asDouble(), e.pago);
        EXPECT_DOUBLE_EQ(l.empenhadoPer.asDouble(), e.empenhado / 20);
        EXPECT_DOUBLE_EQ(l.pagoPer.asDouble(), e.pago / 20);
        EXPECT_EQ(l.dotacao.isNull(), e.ordem > 3);
        EXPECT_EQ(l.dotacaoPer.isNull(), e.ordem > 3);
        const char* grupo = e.ordem <= 3   ? "APLICAÇÃO NO EXERCÍCIO"
                            : e.ordem < 30 ? "DEDUÇÕES"
                                           : "DESPESAS LÍQUIDAS";
        EXPECT_EQ(l.grupo, grupo);
    }
    // Appropriations of sources 02 and 05 in sub-function 361, split by category.
    EXPECT_DOUBLE_EQ(linhas[0].dotacao.asDouble(), 1500);
    EXPECT_DOUBLE_EQ(linhas[0].dotacaoPer.asDouble(), 75);
    EXPECT_DOUBLE_EQ(linhas[1].dotacao.asDouble(), 1000);
    EXPECT_DOUBLE_EQ(linhas[2].dotacao.asDouble(), 500);
    EXPECT_DOUBLE_EQ(totais.TotalEmpenhadoLiquido, 660);

    // Part C subtracts the committed net total, not the paid one: 2000 - 660 = 1340.
    TEnsinoQ51::GeraQuadroC(ctx.novo(), c, totais);
    EXPECT_EQ(valores(c), std::vector<double>{1340});
    c.first();
    EXPECT_EQ(c.value("TITULO").asString(), "SALDO PENDENTE DE APLICAÇÃO");
}

// Through the statement list's routine: no balance and no income, so nothing to apply.
TEST_F(Quadro51, SemRecursosAAplicarPercentuaisVazios) {
    lancaDespesas();
    statements::PedidoQuadro pedido;
    pedido.entrada = "5.1";
    pedido.de = {2024, 1, 1};
    pedido.ate = {2024, 3, 31};
    const auto r = test::calculaPedido(banco.connection(), pedido);

    ASSERT_EQ(r.conjuntos.size(), 3u);
    EXPECT_EQ(r.conjuntos[0].nome, "cdsQ51A");
    EXPECT_EQ(r.conjuntos[1].nome, "cdsQ51B");
    EXPECT_EQ(r.conjuntos[2].nome, "cdsQ51C");
    EXPECT_EQ(valores(*r.conjuntos[0].dados), (std::vector<double>{0, 0, 0}));
    // With a denominator of 0 the percentages are left empty, while the amounts are still
    // calculated.
    for (const auto& l : linhasB(*r.conjuntos[1].dados)) {
        SCOPED_TRACE(l.ordem);
        EXPECT_TRUE(l.dotacaoPer.isNull());
        EXPECT_TRUE(l.empenhadoPer.isNull());
        EXPECT_TRUE(l.pagoPer.isNull());
    }
    // The pending balance may go negative: 0 - 660 is shown as it is, not cut off at 0.
    EXPECT_EQ(valores(*r.conjuntos[2].dados), std::vector<double>{-660});
}

}  // namespace
}  // namespace edumetra::statements
