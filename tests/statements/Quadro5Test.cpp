#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Contextos.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro5.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using rowset::Cell;
using rowset::RowSet;
using statements::TEnsinoQ5;

// A revenue entry of the FUNDEB sources: account, code, debit, credit, application.
Lancamento receita(std::string balco, std::string codre, const char* debit, const char* credi,
                   std::string vingrupo = "261", std::string vincodigo = "000",
                   db::Date datae = {2024, 2, 10}) {
    // The default date, 10 February, falls inside the fixture's period of January to March but
    // outside a period that ends in January; the test of given receipts relies on this.
    Lancamento l;
    l.balco = std::move(balco);
    l.codre = std::move(codre);
    l.debit = debit;
    l.credi = credi;
    l.datae = datae;
    l.fongrupo = "02";
    l.vingrupo = std::move(vingrupo);
    l.vincodigo = std::move(vincodigo);
    return l;
}

// An expense entry of function 12 on budget line 1: appropriation accounts (5221...) are
// debited, execution accounts (6221...) credited; 622130400 (paid) also counts as
// committed and liquidated.
Lancamento despesa(std::string balco, const char* valor, std::string catec, std::string vingrupo,
                   std::string vincodigo = "000", std::string subfuncao = "361",
                   std::string fongrupo = "02") {
    Lancamento l;
    // The conditional yields the chosen member itself, so the amount is assigned to credi for
    // 622... accounts and to debit otherwise.
    l.balco = std::move(balco);
    (l.balco.starts_with("622") ? l.credi : l.debit) = valor;
    l.fongrupo = std::move(fongrupo);
    l.vingrupo = std::move(vingrupo);
    l.vincodigo = std::move(vincodigo);
    l.cdfuncao = "12";
    l.cdsubfuncao = std::move(subfuncao);
    l.cdcatec = std::move(catec);
    // Points to the budget line that SetUp registers with modality 90.
    l.fichaDes = 1;
    return l;
}

class Quadro5 : public ::testing::Test {
protected:
    void SetUp() override {
        periodo({2024, 3, 31});
        db::Transaction tr = banco.connection().begin();
        fixtures::insertDotacao(tr, {.ficha = 1, .modalidade = 90});
        tr.commit();
    }

    // Changes nothing but the end of the period between calls. Take a new context with ctx.novo()
    // afterwards, as the tests do, before calculating again.
    void periodo(const db::Date& dataFim) {
        ctx.periodo.Exercicio = 2024;
        ctx.periodo.DataIni = {2024, 1, 1};
        ctx.periodo.DataFim = dataFim;
        ctx.periodo.Divisor = 1;
    }

    void lanca(const std::vector<Lancamento>& lancamentos) {
        fixtures::insertLancamentos(banco.connection(), lancamentos);
    }

    // The row of a line; fails the test when the line is missing.
    static bool linha(RowSet& cds, int ordem) {
        // A successful locate leaves the cursor on the row, so a caller can read its other columns
        // next. EXPECT is used since ASSERT cannot return from a function with a result.
        const bool achou = cds.locate("ORDEM", {Cell(ordem)});
        EXPECT_TRUE(achou) << cds.name() << " linha " << ordem;
        return achou;
    }
    // An empty cell and an absent line both give nullopt, but the absent line also fails the test.
    // The cursor stays on the row found.
    static std::optional<double> campo(RowSet& cds, int ordem, const std::string& nome) {
        if (!linha(cds, ordem)) return std::nullopt;
        const Cell& c = cds.value(nome);
        if (c.isNull()) return std::nullopt;
        return c.asDouble();
    }
    // Leaves the cursor past the last row, so look up a line before reading a field.
    static std::vector<int> ordens(RowSet& cds) {
        std::vector<int> v;
        for (cds.first(); !cds.eof(); cds.next()) v.push_back(cds.value("ORDEM").asInteger());
        return v;
    }

    // Declared ahead of ctx because ctx takes its connection on construction.
    fixtures::TempDatabase banco;
    test::Contextos ctx{banco.connection()};
    RowSet a{"cdsQ5A"}, b{"cdsQ5B"}, c{"cdsQ5C"}, d{"cdsQ5D"}, e{"cdsQ5E"};
};

TEST_F(Quadro5, SemLancamentosDoFundebTodasAsLinhasComZero) {
    // One context serves the five parts here, as in a full run of the statement.
    statements::ContextoCalculo& contexto = ctx.novo();
    const TEnsinoQ5::Receitas receitas = TEnsinoQ5::GeraQuadroA(contexto, a);
    TEnsinoQ5::GeraQuadroB(contexto, b);
    TEnsinoQ5::GeraQuadroC(contexto, c, receitas);
    TEnsinoQ5::GeraQuadroD(contexto, d);
    TEnsinoQ5::GeraQuadroE(contexto, e);

    EXPECT_EQ(ordens(a), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int o = 1; o <= 10; ++o) {
        EXPECT_EQ(campo(a, o, "VALOR1"), 0.0) << o;
        EXPECT_EQ(campo(a, o, "VALOR2"), 0.0) << o;
    }
    EXPECT_EQ(receitas.ReceitaArrecadada, 0.0);
    EXPECT_EQ(ordens(b), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(campo(b, 3, "VALOR2"), 0.0);
    EXPECT_EQ(b.value("COLUNA2").asString(), "Recebido - Retido: (PERDA)");
    EXPECT_FALSE(campo(b, 3, "VALOR1").has_value());

    EXPECT_EQ(ordens(c),
              (std::vector<int>{1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42, 43}));
    // The list of line numbers is complete before the loop body starts, so campo() may move the
    // cursor of c without disturbing the iteration.
    for (int o : ordens(c)) {
        for (const char* f : {"EMPENHADO", "LIQUIDADO", "PAGO"}) {
            EXPECT_EQ(campo(c, o, f), 0.0) << o << f;
            EXPECT_FALSE(campo(c, o, std::string(f) + "_PER").has_value()) << o << f;
        }
        EXPECT_EQ(campo(c, o, "DOTACAO").has_value(), o <= 4) << o;
    }
    for (RowSet* r : {&d, &e}) {
        ASSERT_EQ(r->recordCount(), 1u);
        EXPECT_EQ(campo(*r, 1, "PAGO"), 0.0);
        EXPECT_FALSE(campo(*r, 1, "PAGO_PER").has_value());
        EXPECT_EQ(r->value("QUADRO").asInteger(), 5);
    }
    EXPECT_EQ(TEnsinoQ5::ARRECADADO_VAAT(ctx.novo()), 0.0);
}

TEST_F(Quadro5, ReceitasDaParteAETotais) {
    lanca({
        // Line 1: exactly "17515001" counts, a longer code does not.
        receita("521210100", "17515001", "2000.00", "0"),
        receita("621200000", "17515001", "0", "1000.00"),
        receita("621200000", "17515001", "0", "0.01"),
        receita("621200000", "1751500101", "0", "777.00"),
        // Line 2: application income, but not that of 263/001 (the VAAF income, line 4).
        receita("621200000", "13210011", "0", "40.00", "261", "000"),
        // Complementations: VAAF income, VAAT principal, VAAR principal.
        receita("621200000", "13210011", "0", "5.00", "263", "001"),
        receita("621200000", "17155001", "0", "200.00", "262", "002"),
        receita("621200000", "17155201", "0", "100.00", "262", "003"),
    });
    const TEnsinoQ5::Receitas receitas = TEnsinoQ5::GeraQuadroA(ctx.novo(), a);

    // VALOR1 is the forecast, from the debit of 521210100, and VALOR2 the collection, from the
    // credits of 621200000: 1000.00 + 0.01, without the 777.00 of the longer code.
    EXPECT_EQ(campo(a, 1, "VALOR1"), 2000.0);
    EXPECT_EQ(campo(a, 1, "VALOR2"), 1000.01);
    EXPECT_EQ(campo(a, 2, "VALOR2"), 40.0);
    EXPECT_EQ(campo(a, 3, "VALOR2"), 0.0);
    EXPECT_EQ(campo(a, 4, "VALOR2"), 5.0);
    EXPECT_EQ(campo(a, 5, "VALOR2"), 200.0);
    EXPECT_EQ(campo(a, 6, "VALOR2"), 0.0);
    EXPECT_EQ(campo(a, 7, "VALOR2"), 100.0);
    // 1000.01 + 40 + 5 + 200 + 100 = 1345.01; taking off the 100.00 of VAAR leaves the 1245.01 on
    // which the minimum is based.
    EXPECT_DOUBLE_EQ(receitas.ReceitaArrecadada, 1345.01);
    EXPECT_DOUBLE_EQ(receitas.ReceitaArrecadadaSemVAAR, 1245.01);
    EXPECT_DOUBLE_EQ(receitas.ReceitaPrevistaSemVAAR, 2000.0);
    EXPECT_EQ(campo(a, 9, "VALOR2"), 1245.01);
    EXPECT_EQ(campo(a, 10, "VALOR2"), 871.51);  // 871.507
    // 70 % of the forecast of 2000, which contains no VAAR.
    EXPECT_EQ(campo(a, 10, "VALOR1"), 1400.0);
    ASSERT_TRUE(linha(a, 10));
    EXPECT_EQ(a.value("GRUPO").asString(), "APLICAÇÃO MÍNIMA - PROFISSIONAIS DA EDUCAÇÃO BÁSICA");
    EXPECT_EQ(a.value("TITULO").asString(), "PROFISSIONAIS EDUCAÇÃO BÁSICA*(70%,exceto VAAR)");
    ASSERT_TRUE(linha(a, 1));
    EXPECT_EQ(a.value("SUBGRUPO").asString(), "RECEITAS");
}

TEST_F(Quadro5, MinimoDeSetentaPorCentoArredondaUmaVez) {
    // 70 % of 1000.01 is 700.007, which a single rounding to cents turns into 700.01.
    lanca({receita("621200000", "17515001", "0", "1000.01")});
    TEnsinoQ5::GeraQuadroA(ctx.novo(), a);
    EXPECT_EQ(campo(a, 9, "VALOR2"), 1000.01);
    EXPECT_EQ(campo(a, 10, "VALOR2"), 700.01);
}

TEST_F(Quadro5, RetencaoResultadoESinais) {
    // Amounts are kept as text because the entries take them in that form; std::stod converts them
    // for the comparisons.
    struct Caso {
        const char* recebido;
        const char* retido;
        double resultado;
        const char* legenda;
    };
    // The result is received minus retained: 1000 - 200 = 800 is a gain, 100 - 300 = -200 a loss,
    // and equal amounts count as a loss too.
    const std::vector<Caso> casos = {{"1000.00", "200.00", 800, "Recebido - Retido: (GANHO)"},
                                     {"100.00", "300.00", -200, "Recebido - Retido: (PERDA)"},
                                     {"300.00", "300.00", 0, "Recebido - Retido: (PERDA)"}};
    for (const auto& caso : casos) {
        // A database per case keeps the entries of one case out of the sums of the next. The local
        // ctx hides the fixture's, which is tied to another database.
        fixtures::TempDatabase base;
        test::Contextos ctx{base.connection()};
        db::Transaction tr = base.connection().begin();
        // Federal transfer withheld for FUNDEB (Quadro 1 line 63): forecast and retention
        // booked as credits of 521120101 and debits of 621310100, so both are negative.
        fixtures::insertLancamento(tr, receita("521120101", "17115101", "0", "50.00"));
        fixtures::insertLancamento(tr, receita("621310100", "17115101", caso.retido, "0"));
        fixtures::insertLancamento(tr, receita("621200000", "17515001", "0", caso.recebido));
        // The VAAR complementation outside 263/003 is not a transfer received here.
        fixtures::insertLancamento(tr,
                                   receita("621200000", "17155201", "0", "500.00", "261", "003"));
        tr.commit();
        RowSet q5b("cdsQ5B");
        TEnsinoQ5::GeraQuadroB(ctx.novo(), q5b);

        // The forecast retention was posted as a negative 50.00 and appears here without its sign.
        EXPECT_EQ(campo(q5b, 1, "VALOR1"), 50.0) << caso.recebido;
        EXPECT_EQ(campo(q5b, 1, "VALOR2"), std::stod(caso.retido));
        // Stays at the amount received; had the 500.00 complementation counted, the first case
        // would show 1500.
        EXPECT_EQ(campo(q5b, 2, "VALOR1"), std::stod(caso.recebido));
        EXPECT_EQ(campo(q5b, 2, "VALOR2"), std::stod(caso.retido));
        EXPECT_EQ(campo(q5b, 3, "VALOR2"), caso.resultado);
        EXPECT_EQ(q5b.value("COLUNA2").asString(), caso.legenda);

        // Line 1 is Quadro 1's line 61 without its sign.
        RowSet q1("cdsQ1");
        // Quadro 1 is calculated from the same ledger, so the two statements are compared with
        // each other and not just with a constant.
        statements::TEnsinoQ1::GeraQuadro(ctx.novo(), q1);
        ASSERT_TRUE(q1.locate("SEQ", {Cell(61)}));
        EXPECT_LT(q1.value("ACUMULADO").asDouble(), 0);
        EXPECT_EQ(campo(q5b, 1, "VALOR2"), -q1.value("ACUMULADO").asDouble());
    }
}

// A ledger shared by the tests of part C, with 4000.00 forecast and 2000.00 collected. It contains
// no VAAR receipt, so the receipts with and without VAAR are both 2000.
class Quadro5Despesas : public Quadro5 {
protected:
    void SetUp() override {
        // Runs first, since the expenses posted below refer to the budget line it registers.
        Quadro5::SetUp();
        lanca({
            receita("521210100", "17515001", "4000.00", "0"),
            receita("621200000", "17515001", "0", "2000.00"),
            // Remuneration without VAAR: appropriation and payment (line 2).
            despesa("522110100", "1000.00", "3.1.90.11.00", "261"),
            despesa("622130400", "800.00", "3.1.90.11.00", "261"),
            // Element 3.1.91.13 without and with VAAR: appropriation of lines 2 and 3, not 4.
            despesa("522110100", "30.00", "3.1.91.13.00", "261"),
            despesa("522110100", "20.00", "3.1.91.13.00", "261", "003"),
            // Retirement pay of 261/003: line 20 (and line 3's execution), not line 10.
            despesa("622130400", "50.00", "3.1.90.01.00", "261", "003"),
            // Pension of group 260: line 31; other expenditure of group 263: line 4 only.
            despesa("622130400", "10.00", "3.1.90.03.00", "260", "000", "365", "05"),
            despesa("522110100", "500.00", "3.3.90.39.00", "263", "000", "365", "05"),
            despesa("622130100", "400.00", "3.3.90.39.00", "263", "000", "365", "05"),
            // Another source: counts nowhere.
            despesa("622130400", "999.00", "3.1.90.11.00", "261", "000", "361", "01"),
        });
    }
};

TEST_F(Quadro5Despesas, LinhasDaParteC) {
    statements::ContextoCalculo& contexto = ctx.novo();
    // Part A is evaluated as an argument, so its receipts are ready before part C starts.
    TEnsinoQ5::GeraQuadroC(contexto, c, TEnsinoQ5::GeraQuadroA(contexto, a));

    struct Esperado {
        int ordem;
        // An empty optional means that the cell itself must be empty, which differs from an
        // expected 0.
        std::optional<double> dotacao, empenhado, pago;
    };
    const std::vector<Esperado> esperados = {
        {1, 1550, 1260, 860}, {2, 1030, 800, 800}, {3, 20, 50, 50},  {4, 500, 410, 10},
        {10, {}, 0, 0},       {20, {}, 50, 50},    {31, {}, 10, 10}, {32, {}, 0, 0},
        {40, {}, 1200, 800},  {41, {}, 800, 800},  {42, {}, 0, 0},   {43, {}, 400, 0},
    };
    for (const auto& x : esperados) {
        EXPECT_EQ(campo(c, x.ordem, "DOTACAO"), x.dotacao) << x.ordem;
        EXPECT_EQ(campo(c, x.ordem, "EMPENHADO"), x.empenhado) << x.ordem;
        EXPECT_EQ(campo(c, x.ordem, "PAGO"), x.pago) << x.ordem;
    }
    // Percentages: lines 1 and 40 against all receipts, 2, 3, 10-22, 41, 42 without VAAR,
    // 4, 30-32 and 43 none; appropriation against the forecast.
    EXPECT_EQ(campo(c, 1, "DOTACAO_PER"), 38.75);
    EXPECT_EQ(campo(c, 1, "EMPENHADO_PER"), 63.0);
    EXPECT_EQ(campo(c, 2, "PAGO_PER"), 40.0);
    EXPECT_EQ(campo(c, 10, "PAGO_PER"), 0.0);
    EXPECT_EQ(campo(c, 20, "PAGO_PER"), 2.5);
    EXPECT_EQ(campo(c, 40, "EMPENHADO_PER"), 60.0);
    EXPECT_EQ(campo(c, 41, "PAGO_PER"), 40.0);
    for (int o : {4, 30, 31, 43}) {
        EXPECT_FALSE(campo(c, o, "PAGO_PER").has_value()) << o;
        EXPECT_FALSE(campo(c, o, "DOTACAO_PER").has_value()) << o;
    }
    EXPECT_FALSE(campo(c, 40, "DOTACAO_PER").has_value());

    ASSERT_TRUE(linha(c, 20));
    EXPECT_EQ(c.value("GRUPO").asString(), "DEDUÇÕES");
    EXPECT_EQ(c.value("SUBGRUPO").asString(), "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - VAAR");
    EXPECT_EQ(c.value("TITULO").asString(), "(-) Desp.c/ Aposent. (3.1.90.01.00)");
    ASSERT_TRUE(linha(c, 41));
    EXPECT_EQ(c.value("TITULO").asString(),
              "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - Exceto VAAR(mín. 70%)");
    EXPECT_EQ(c.value("SUBGRUPO").asString(), "");
    EXPECT_EQ(c.value("QUADRO").asInteger(), 5);
}

TEST_F(Quadro5Despesas, PercentuaisContraAsReceitasDadas) {
    // Without receipts: amounts without percentages.
    TEnsinoQ5::GeraQuadroC(ctx.novo(), c, TEnsinoQ5::Receitas{});
    EXPECT_EQ(campo(c, 2, "PAGO"), 800.0);
    EXPECT_FALSE(campo(c, 2, "PAGO_PER").has_value());
    EXPECT_FALSE(campo(c, 1, "DOTACAO_PER").has_value());

    // Receipts of January: 1000 more; March: 2000 + 1000.
    lanca({receita("621200000", "17515001", "0", "1000.00", "261", "000", {2024, 1, 20})});
    // The period now ends before the 2000.00 of 10 February, so part A returns just the 1000.00 of
    // 20 January.
    periodo({2024, 1, 31});
    const TEnsinoQ5::Receitas janeiro = TEnsinoQ5::GeraQuadroA(ctx.novo(), a);
    periodo({2024, 3, 31});
    // Expenses are summed up to March, but the denominator is the one passed in: part C does not
    // work out the receipts again.
    TEnsinoQ5::GeraQuadroC(ctx.novo(), c, janeiro);
    EXPECT_EQ(campo(c, 2, "PAGO_PER"), 80.0);  // 800 against January's 1000

    statements::ContextoCalculo& marco = ctx.novo();
    TEnsinoQ5::GeraQuadroC(marco, c, TEnsinoQ5::GeraQuadroA(marco, a));
    // 800 / 3000 = 26.666... %, rounded to two decimals.
    EXPECT_EQ(campo(c, 2, "PAGO_PER"), 26.67);  // against 3000
    EXPECT_EQ(c.recordCount(), 17u);            // a second run starts from an empty set
}

TEST_F(Quadro5, ComplementacaoVAATAplicada) {
    lanca({
        receita("621200000", "17155001", "0", "1900.00", "262", "002"),
        receita("621200000", "13210011", "0", "100.00", "263", "002"),
        // Capital expenditure of VAAT in sub-function 365: parts D and E.
        despesa("622130400", "400.00", "4.4.90.52.00", "262", "002", "365"),
        // Element 3.1.91.13 in 366: part E only; modality 71: neither.
        despesa("622130100", "50.00", "3.1.91.13.00", "261", "002", "366"),
        despesa("622130400", "70.00", "4.4.71.52.00", "262", "002", "365"),
        // Sub-function 361 is capital expenditure but not early-childhood education.
        despesa("622130400", "30.00", "4.4.90.52.00", "260", "702", "361"),
        // Not a VAAT earmark.
        despesa("622130400", "90.00", "4.4.90.52.00", "262", "001", "365"),
    });
    // Principal of 262/002 plus income of 263/002, 1900 + 100. Parts D and E use this total as
    // denominator without being handed it: 430 / 2000 = 21.5 % and 400 / 2000 = 20 %.
    EXPECT_EQ(TEnsinoQ5::ARRECADADO_VAAT(ctx.novo()), 2000.0);
    TEnsinoQ5::GeraQuadroD(ctx.novo(), d);
    TEnsinoQ5::GeraQuadroE(ctx.novo(), e);

    EXPECT_EQ(campo(d, 1, "EMPENHADO"), 430.0);
    EXPECT_EQ(campo(d, 1, "PAGO"), 430.0);
    EXPECT_EQ(campo(d, 1, "EMPENHADO_PER"), 21.5);
    EXPECT_EQ(d.value("TITULO").asString(), "Complementação da União VAAT - Despesas de Capital");
    EXPECT_EQ(campo(e, 1, "EMPENHADO"), 450.0);
    EXPECT_EQ(campo(e, 1, "PAGO"), 400.0);
    EXPECT_EQ(campo(e, 1, "PAGO_PER"), 20.0);
    EXPECT_EQ(e.value("TITULO").asString(), "Complementação da União VAAT");
}

TEST_F(Quadro5, RotinaDaLinhaDeComandoDevolveAsCincoPartes) {
    lanca({receita("621200000", "17155001", "0", "1234.50", "262", "002")});
    // Goes through the request routine, which has to deliver the parts in the order A to E along
    // with one label.
    statements::PedidoQuadro pedido{
        .entrada = "5", .exercicio = 2024, .de = {2024, 1, 1}, .ate = {2024, 3, 31}, .unidade = 1};
    const auto r = test::calculaPedido(banco.connection(), pedido);
    std::vector<std::string> nomes;
    for (const auto& conjunto : r.conjuntos) nomes.push_back(conjunto.nome);
    EXPECT_EQ(nomes, (std::vector<std::string>{"cdsQ5A", "cdsQ5B", "cdsQ5C", "cdsQ5D", "cdsQ5E"}));
    // Stops the test here if the label is absent, since the next lines index into the list.
    ASSERT_EQ(r.labels.size(), 1u);
    EXPECT_EQ(r.labels[0].first, "PP_VAAT_ARRECADADO");
    // The label carries formatted text, with a point for thousands and a comma for decimals, not a
    // number.
    EXPECT_EQ(r.labels[0].second, "1.234,50");
    EXPECT_EQ(r.conjuntos[2].dados->recordCount(), 17u);
}

}  // namespace
}  // namespace edumetra::statements
