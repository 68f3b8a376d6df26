#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Contextos.h"
#include "core/funcoes.h"
#include "db/demo/Demo.h"
#include "platform/db/Statement.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro6.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using rowset::Cell;
using rowset::RowSet;
using statements::TEnsinoQ1;
using statements::TEnsinoQ6;

// A revenue entry: account, code, debit, credit, source and earmark.
Lancamento receita(std::string balco, std::string codre, const char* debit, const char* credi,
                   std::string fongrupo = "01", std::string vingrupo = "110") {
    Lancamento l;
    l.balco = std::move(balco);
    l.codre = std::move(codre);
    l.debit = debit;
    l.credi = credi;
    l.datae = {2024, 2, 10};
    l.fongrupo = std::move(fongrupo);
    l.vingrupo = std::move(vingrupo);
    l.vincodigo = "000";
    return l;
}

// An expense entry of function 12 on budget line 1: appropriation accounts (5221...) are
// debited, execution accounts (6221...) credited; 622130400 (paid) also counts as committed
// and liquidated, 622130100 as committed only.
Lancamento despesa(std::string balco, const char* valor, std::string catec, std::string vingrupo,
                   std::string subfuncao, std::string fongrupo = "01") {
    Lancamento l;
    l.balco = std::move(balco);
    (l.balco.starts_with("622") ? l.credi : l.debit) = valor;
    l.fongrupo = std::move(fongrupo);
    l.vingrupo = std::move(vingrupo);
    l.vincodigo = "000";
    l.cdfuncao = "12";
    l.cdsubfuncao = std::move(subfuncao);
    l.cdcatec = std::move(catec);
    l.fichaDes = 1;
    return l;
}

// The FUNDEB retention from a federal transfer, forecast and withheld: both negative in
// Quadro 1 (credit of 521120101, debit of 621310100).
Lancamento retencaoPrevista(const char* valor) {
    return receita("521120101", "17115101", "0", valor);
}
Lancamento retencao(const char* valor) { return receita("621310100", "17115101", valor, "0"); }

// FUNDEB transfers received (Quadro 5 part B's transfers).
Lancamento fundebRecebido(const char* valor) {
    return receita("621200000", "17515001", "0", valor, "02", "261");
}

void periodo(test::Contextos& ctx, const db::Date& dataFim) {
    ctx.periodo.Exercicio = 2024;
    ctx.periodo.DataIni = {2024, 1, 1};
    ctx.periodo.DataFim = dataFim;
    ctx.periodo.Divisor = 1;
}

// Replaces the ledger by the entries (budget line 1 is registered once).
void lanca(fixtures::TempDatabase& banco, const std::vector<Lancamento>& lancamentos) {
    db::Transaction tr = banco.connection().begin();
    db::Statement(tr, "DELETE FROM CONDIA_TCE").execute();
    db::Statement(tr, "DELETE FROM DESDIS").execute();
    fixtures::insertDotacao(tr, {.ficha = 1, .modalidade = 90});
    for (const auto& l : lancamentos) fixtures::insertLancamento(tr, l);
    tr.commit();
}

// A column of the first row of a line; nullopt when the field is empty. Fails the test when
// the line is missing.
std::optional<double> campo(RowSet& cds, int ordem, const std::string& nome) {
    const bool achou = cds.locate("ORDEM", {Cell(ordem)});
    EXPECT_TRUE(achou) << cds.name() << " linha " << ordem;
    if (!achou || cds.value(nome).isNull()) return std::nullopt;
    return cds.value(nome).asDouble();
}

std::vector<std::string> textos(RowSet& cds, const std::string& nome) {
    std::vector<std::string> v;
    for (cds.first(); !cds.eof(); cds.next()) v.push_back(cds.value(nome).asString());
    return v;
}

std::vector<int> ordens(RowSet& cds) {
    std::vector<int> v;
    for (cds.first(); !cds.eof(); cds.next()) v.push_back(cds.value("ORDEM").asInteger());
    return v;
}

class Quadro6 : public ::testing::Test {
protected:
    void SetUp() override { periodo(ctx, {2024, 3, 31}); }

    // Parts A, B and C in the report's order.
    void gera() {
        statements::ContextoCalculo& contexto = ctx.novo();
        const TEnsinoQ6::Receitas receitas = TEnsinoQ6::GeraQuadroA(contexto, a);
        TEnsinoQ6::GeraQuadroB(contexto, b, receitas);
        TEnsinoQ6::GeraQuadroC(contexto, c, receitas);
    }

    fixtures::TempDatabase banco;
    test::Contextos ctx{banco.connection()};
    RowSet a{"cdsQ6A"}, b{"cdsQ6B"}, c{"cdsQ6C"};
};

TEST_F(Quadro6, BaseDaReceitaEMinimoConstitucional) {
    lanca(banco, {
                     // Own taxes: forecast 600.00, collected 500.00; federal 300.00 / 200.00; state
                     // 100.00 / 100.00. Together 1000.00 forecast and 800.00 collected.
                     receita("521110100", "11120111", "600.00", "0"),
                     receita("621200000", "11120111", "0", "500.00"),
                     receita("521110100", "17115101", "300.00", "0"),
                     receita("621200000", "17115101", "0", "200.00"),
                     receita("521110100", "17215001", "100.00", "0"),
                     receita("621200000", "17215001", "0", "100.00"),
                     retencaoPrevista("60.00"),
                     retencao("40.00"),
                 });
    const TEnsinoQ6::Receitas receitas = TEnsinoQ6::GeraQuadroA(ctx.novo(), a);
    TEnsinoQ6::GeraQuadroB(ctx.novo(), b, receitas);

    // The three ORDEM 2 lines keep their order; the retention keeps Quadro 1's sign.
    EXPECT_EQ(ordens(a), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_EQ(textos(a, "TITULO"),
              (std::vector<std::string>{"Próprios", "Transferências da União",
                                        "Transferências do Estado", "Retenções ao FUNDEB"}));
    EXPECT_EQ(textos(a, "SUBGRUPO"),
              (std::vector<std::string>{"RECEITAS", "RECEITAS", "RECEITAS", "RETENÇÃO"}));
    const std::vector<std::pair<double, double>> esperados = {
        {600, 500}, {300, 200}, {100, 100}, {-60, -40}};
    a.first();
    for (const auto& [previsto, arrecadado] : esperados) {
        EXPECT_EQ(a.value("GRUPO").asString(), "RECEITAS DE IMPOSTOS");
        EXPECT_EQ(a.value("VALOR1").asDouble(), previsto) << a.value("TITULO").asString();
        EXPECT_EQ(a.value("VALOR2").asDouble(), arrecadado) << a.value("TITULO").asString();
        a.next();
    }
    // The retention is not part of the 25 % base.
    EXPECT_DOUBLE_EQ(receitas.ReceitaImpostosPrevista, 1000.0);
    EXPECT_DOUBLE_EQ(receitas.ReceitaImpostosArrecadada, 800.0);

    ASSERT_EQ(b.recordCount(), 1u);
    EXPECT_EQ(campo(b, 1, "VALOR1"), 250.0);
    EXPECT_EQ(campo(b, 1, "VALOR2"), 200.0);
    EXPECT_EQ(b.value("GRUPO").asString(), "APLICAÇÃO MÍNIMA CONSTITUCIONAL");
    EXPECT_EQ(b.value("COLUNA1").asString(), "Prev. Atualizada (no Exer)");
    EXPECT_EQ(b.value("COLUNA2").asString(), "Até Período (Arrec.)");
}

TEST_F(Quadro6, DespesasDeducoesELiquidasDaParteC) {
    lanca(banco,
          {
              // Tax revenue base: 2000.00 forecast, 1000.00 collected.
              receita("521110100", "11120111", "2000.00", "0"),
              receita("621200000", "11120111", "0", "1000.00"),
              // Early-childhood education: appropriation 800.00, paid 400.00.
              despesa("522110100", "800.00", "3.3.90.30.00", "212", "365"),
              despesa("622130400", "400.00", "3.3.90.30.00", "212", "365"),
              // Retirement pay of earmark 200 in sub-function 365: neither appropriation nor
              // execution of early-childhood education.
              despesa("522110100", "90.00", "3.1.90.01.00", "200", "365"),
              despesa("622130400", "80.00", "3.1.90.01.00", "200", "365"),
              // 3.3.91.39.44 counts in elementary education, not in early-childhood education.
              despesa("622130400", "70.00", "3.3.91.39.44", "220", "361"),
              despesa("622130400", "30.00", "3.3.91.39.44", "212", "365"),
              // Elementary education: appropriation 1500.00, committed 600.00 of which 500.00 paid.
              despesa("522110100", "1500.00", "3.1.90.11.00", "220", "361"),
              despesa("622130400", "500.00", "3.1.90.11.00", "220", "361"),
              despesa("622130100", "100.00", "3.1.90.11.00", "220", "361"),
              // FUNDEB sources count nowhere here.
              despesa("622130400", "999.00", "3.1.90.11.00", "220", "361", "02"),
              // Financial income of the own-resource earmarks: 40.00 early childhood (211),
              // 15.00 elementary (221); a FUNDEB source and another earmark count nowhere.
              receita("621200000", "13210011", "0", "40.00", "01", "211"),
              receita("621200000", "13210011", "0", "15.00", "01", "221"),
              receita("621200000", "13210011", "0", "7.00", "02", "221"),
              receita("621200000", "13210011", "0", "9.00", "01", "212"),
              retencaoPrevista("250.00"),
              retencao("200.00"),
          });
    gera();

    EXPECT_EQ(ordens(c), (std::vector<int>{2, 1, 3, 20, 10, 25, 31, 30, 32}));
    struct Esperado {
        int ordem;
        std::optional<double> dotacao, empenhado, liquidado, pago;
    };
    // No FUNDEB received nor spent: a loss of 200.00 (nothing received), and no FUNDEB
    // expenditure against transfers received of 0 leaves 0 not applied.
    const std::vector<Esperado> esperados = {
        {2, 800, 400, 400, 400}, {1, 1500, 670, 570, 570}, {3, 250, 200, 200, 200},
        {20, {}, 40, 40, 40},    {10, {}, 15, 15, 15},     {25, {}, 0, 0, 0},
        {31, {}, 360, 360, 360}, {30, {}, 655, 555, 555},  {32, {}, 200, 200, 200},
    };
    for (const auto& x : esperados) {
        EXPECT_EQ(campo(c, x.ordem, "DOTACAO"), x.dotacao) << x.ordem;
        EXPECT_EQ(campo(c, x.ordem, "EMPENHADO"), x.empenhado) << x.ordem;
        EXPECT_EQ(campo(c, x.ordem, "LIQUIDADO"), x.liquidado) << x.ordem;
        EXPECT_EQ(campo(c, x.ordem, "PAGO"), x.pago) << x.ordem;
        EXPECT_EQ(c.value("QUADRO").asInteger(), 6);
        EXPECT_EQ(campo(c, x.ordem, "DOTACAO_PER").has_value(), x.dotacao.has_value()) << x.ordem;
    }
    // Appropriation against the forecast, execution against the collection.
    EXPECT_EQ(campo(c, 2, "DOTACAO_PER"), 40.0);
    EXPECT_EQ(campo(c, 1, "EMPENHADO_PER"), 67.0);
    EXPECT_EQ(campo(c, 3, "DOTACAO_PER"), 12.5);
    EXPECT_EQ(campo(c, 20, "PAGO_PER"), 4.0);
    EXPECT_EQ(campo(c, 25, "PAGO_PER"), 0.0);
    EXPECT_EQ(campo(c, 30, "PAGO_PER"), 55.5);

    EXPECT_EQ(textos(c, "GRUPO"),
              (std::vector<std::string>{"DESPESAS TOTAIS", "DESPESAS TOTAIS", "DESPESAS TOTAIS",
                                        "DEDUÇÕES", "DEDUÇÕES", "DEDUÇÕES", "DESPESAS LÍQUIDAS",
                                        "DESPESAS LÍQUIDAS", "DESPESAS LÍQUIDAS"}));
    EXPECT_EQ(textos(c, "SUBGRUPO"),
              (std::vector<std::string>{
                  "TOTAL", "TOTAL", "TOTAL", "ENSINO INFANTIL", "ENSINO FUNDAMENTAL",
                  "FUNDEB RETIDO E NÃO APLICADO NO RETORNO", "TOTAL", "TOTAL", "TOTAL"}));
    EXPECT_EQ(textos(c, "TITULO"),
              (std::vector<std::string>{
                  "EDUCAÇÃO INFANTIL", "ENSINO FUNDAMENTAL", "RETENÇÃO AO FUNDEB",
                  "(-) Ganhos de Aplicações Financeiras", "(-) Ganhos de Aplicações Financeiras",
                  "FUNDEB RETIDO E NÃO APLICADO NO RETORNO", "EDUCAÇÃO INFANTIL",
                  "ENSINO FUNDAMENTAL", "RETENÇÃO AO FUNDEB"}));
}

// The request's fiscal year and unit become the period every embedded statement reads.
TEST(Quadro6Exercicio, PeriodoDoPedidoComAnoDoEnte) {
    const auto periodo = statements::periodoEnsino(2031, {2031, 1, 1}, {2031, 3, 31}, 1000);
    EXPECT_EQ(periodo.Exercicio, 2031);
    EXPECT_EQ(periodo.Divisor, 1000);
    // Without the entity's year, the year of the period end (one database per year).
    EXPECT_EQ(statements::periodoEnsino(0, {2030, 1, 1}, {2030, 6, 30}, 1).Exercicio, 2030);
    EXPECT_EQ(statements::periodoEnsino(0, {2030, 1, 1}, {2030, 6, 30}, 7).Divisor, 1);
}

// Line 25: with a gain (received more than retained) the retention is the FUNDEB base,
// otherwise the transfers received; what the FUNDEB expenditure has not covered of it is
// deducted from the retention counted as applied (line 32).
TEST(Quadro6FundebRetido, GanhoEPerda) {
    struct Caso {
        const char* recebido;
        const char* retido;
        const char* pago;       // FUNDEB expenditure paid (committed, liquidated and paid)
        const char* empenhado;  // further FUNDEB expenditure only committed
        double naoAplicadoEmpenhado, naoAplicadoPago;
    };
    const std::vector<Caso> casos = {
        // Gain (1000 received, 500 retained): base 500.
        {"1000.00", "500.00", "450.00", "0", 50, 50},
        {"1000.00", "500.00", "600.00", "0", 0, 0},
        {"1000.00", "500.00", "300.00", "150.00", 50, 200},
        // Loss (400 received, 500 retained): base 400.
        {"400.00", "500.00", "350.00", "0", 50, 50},
        {"400.00", "500.00", "350.00", "100.00", 0, 50},
        // Neither gain nor loss counts as a loss: base 400 either way.
        {"400.00", "400.00", "350.00", "0", 50, 50},
    };
    fixtures::TempDatabase banco;
    test::Contextos ctx{banco.connection()};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string("recebido ") + caso.recebido + " retido " + caso.retido +
                     " pago " + caso.pago + " empenhado " + caso.empenhado);
        periodo(ctx, {2024, 3, 31});
        lanca(banco,
              {retencaoPrevista(caso.retido), retencao(caso.retido), fundebRecebido(caso.recebido),
               despesa("622130400", caso.pago, "3.1.90.11.00", "261", "361", "02"),
               despesa("622130100", caso.empenhado, "3.1.90.11.00", "261", "361", "02")});
        RowSet a("cdsQ6A"), c("cdsQ6C");
        statements::ContextoCalculo& contexto = ctx.novo();
        TEnsinoQ6::GeraQuadroC(contexto, c, TEnsinoQ6::GeraQuadroA(contexto, a));

        EXPECT_EQ(campo(c, 25, "EMPENHADO"), caso.naoAplicadoEmpenhado);
        EXPECT_EQ(campo(c, 25, "LIQUIDADO"), caso.naoAplicadoPago);
        EXPECT_EQ(campo(c, 25, "PAGO"), caso.naoAplicadoPago);
        EXPECT_FALSE(campo(c, 25, "DOTACAO").has_value());
        const double retido = std::stod(caso.retido);
        EXPECT_EQ(campo(c, 3, "EMPENHADO"), retido);
        EXPECT_EQ(campo(c, 32, "EMPENHADO"), retido - caso.naoAplicadoEmpenhado);
        EXPECT_EQ(campo(c, 32, "PAGO"), retido - caso.naoAplicadoPago);
    }
}

// A temporary folder removed with everything in it at the end of the test.
struct PastaTemporaria {
    std::filesystem::path caminho = fixtures::makeTempFolder("edumetra-q6-demo-");
    ~PastaTemporaria() {
        std::error_code ignorado;
        std::filesystem::remove_all(caminho, ignorado);
    }
};

// The demo municipality: part A is Quadro 1's lines 2, 31, 40 and 61, and every percentage of
// part C follows from its amount and the tax revenue of part A.
TEST(Quadro6Demo, ConfereComQuadro1EPercentuais) {
    const PastaTemporaria pasta;
    const demo::Summary resumo =
        demo::generate({.dir = pasta.caminho, .ano = 2024, .lancamentos = 3000, .semente = 1});
    {
        db::ConnectParams params;
        params.database = resumo.databasePath.string();
        db::Connection conexao = db::Connection::open(params);

        statements::PedidoQuadro pedido{.entrada = "6",
                                        .exercicio = 2024,
                                        .de = {2024, 1, 1},
                                        .ate = {2024, 12, 31},
                                        .unidade = 1};
        auto r = test::calculaPedido(conexao, pedido);
        ASSERT_EQ(r.conjuntos.size(), 3u);
        EXPECT_EQ(r.quadro, "QUADRO 6");
        EXPECT_EQ(r.titulo, "Aplicação dos Recursos Próprios em Ensino");
        EXPECT_EQ(r.conjuntos[0].nome, "cdsQ6A");
        EXPECT_EQ(r.conjuntos[1].nome, "cdsQ6B");
        EXPECT_EQ(r.conjuntos[2].nome, "cdsQ6C");
        RowSet& a = *r.conjuntos[0].dados;
        RowSet& b = *r.conjuntos[1].dados;
        RowSet& c = *r.conjuntos[2].dados;

        statements::ContextoCalculo contexto(
            conexao, statements::periodoEnsino(2024, {2024, 1, 1}, {2024, 12, 31}, 1));
        RowSet q1("cdsQ1"), receitasA("cdsQ6A");
        TEnsinoQ1::GeraQuadro(contexto, q1);
        const TEnsinoQ6::Receitas receitas = TEnsinoQ6::GeraQuadroA(contexto, receitasA);
        const int linhasQ1[] = {2, 31, 40, 61};
        a.first();
        for (int seq : linhasQ1) {
            ASSERT_TRUE(q1.locate("SEQ", {Cell(seq)})) << seq;
            EXPECT_EQ(a.value("VALOR1").asDouble(), q1.value("PREV_ATUAL").asDouble()) << seq;
            EXPECT_EQ(a.value("VALOR2").asDouble(), q1.value("ACUMULADO").asDouble()) << seq;
            a.next();
        }
        const double prevista = receitas.ReceitaImpostosPrevista;
        const double arrecadada = receitas.ReceitaImpostosArrecadada;
        ASSERT_GT(arrecadada, 0);
        EXPECT_EQ(campo(b, 1, "VALOR2"), core::round2(arrecadada / 4));

        // Expenditure, retention and net lines carry amounts; percentages follow from them
        // (within the rounding of the amount).
        ASSERT_EQ(c.recordCount(), 9u);
        for (c.first(); !c.eof(); c.next()) {
            const int ordem = c.value("ORDEM").asInteger();
            for (const char* f : {"EMPENHADO", "LIQUIDADO", "PAGO"}) {
                const double valor = c.value(f).asDouble();
                EXPECT_NEAR(c.value(std::string(f) + "_PER").asDouble(), valor / arrecadada * 100,
                            0.01)
                    << ordem << f;
            }
            if (!c.value("DOTACAO").isNull()) {
                EXPECT_NEAR(c.value("DOTACAO_PER").asDouble(),
                            c.value("DOTACAO").asDouble() / prevista * 100, 0.01);
            }
        }
        for (int ordem : {1, 2, 3, 30, 32}) EXPECT_GT(campo(c, ordem, "EMPENHADO"), 0.0) << ordem;
        // The retention counted as applied is Quadro 1's line 61 without its sign.
        ASSERT_TRUE(q1.locate("SEQ", {Cell(61)}));
        EXPECT_EQ(campo(c, 3, "EMPENHADO"), std::fabs(q1.value("ACUMULADO").asDouble()));
        EXPECT_EQ(campo(c, 3, "DOTACAO"), std::fabs(q1.value("PREV_ATUAL").asDouble()));
    }
}

}  // namespace
}  // namespace edumetra::statements
