// Summary statement ("QUADRO 8", class TEnsinoQ9): part A's lines and formatted values from
// Quadros 1, 5, 5.1 and 7, part B's rows from Quadros 6, 5 and 5.1, and the list entry.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Contextos.h"
#include "core/funcoes.h"
#include "db/demo/Demo.h"
#include "statements/CalculosQuadros.h"
#include "statements/FormatoValor.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro5.h"
#include "statements/UClasseEnsinoQuadro51.h"
#include "statements/UClasseEnsinoQuadro6.h"
#include "statements/UClasseEnsinoQuadro9.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using rowset::Cell;
using rowset::RowSet;
using statements::TEnsinoQ9;

// Each amount is followed by its percentage column. The tests rely on the _PER ending and on this
// order, since the position here is also the index into the rows collected from part B.
const char* const kColunas[] = {"EMPENHADO",     "EMPENHADO_PER", "LIQUIDADO",
                                "LIQUIDADO_PER", "PAGO",          "PAGO_PER"};

// SEQ -> VALOR of part A.
std::map<int, std::string> valores(RowSet& a) {
    std::map<int, std::string> v;
    // The map sorts by SEQ and a repeated SEQ overwrites the earlier text, so neither row order
    // nor duplicates can be checked through it.
    for (a.first(); !a.eof(); a.next()) v[a.value("SEQ").asInteger()] = a.value("VALOR").asString();
    return v;
}

Lancamento lancamento(std::string balco, std::string codre, const char* debit, const char* credi,
                      std::string fonte, std::string grupo, int ie = 10) {
    // Fonte goes to the source group and grupo to the application group. The fixed date lies
    // inside the periods used by the tests that call this helper.
    return {.balco = std::move(balco),
            .codre = std::move(codre),
            .debit = debit,
            .credi = credi,
            .datae = {2024, 1, 20},
            .ie = ie,
            .fongrupo = std::move(fonte),
            .vingrupo = std::move(grupo),
            .vincodigo = "000"};
}

// Loads one small set of entries before each test, with amounts chosen so that the expected lines
// can be worked out by hand.
class Quadro9 : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.periodo = {2024, {2024, 1, 1}, {2024, 3, 31}, 1};
        // All entries go in through one transaction, committed at the end of SetUp, before the
        // test body computes anything.
        db::Transaction tr = banco.connection().begin();
        for (const Lancamento& l : {
                 // Quadro 1: own tax (line 2) and a federal transfer (line 30).
                 lancamento("621210101", "11120111", "0", "1000.10", "01", "110"),
                 lancamento("621210101", "17115101", "0", "333.33", "01", "110"),
                 // Quadro 5 part A: FUNDEB principal (I), its income (II), VAAR (VII).
                 lancamento("621200000", "17515001", "0", "1000.01", "02", "261"),
                 lancamento("621200000", "13210011", "0", "40.00", "02", "261"),
                 lancamento("621200000", "17155201", "0", "100.00", "02", "262"),
                 // Quadro 7: receipts returned (negative) and a negative earlier-years balance.
                 lancamento("621200000", "17145001", "250.00", "0", "02", "220"),
                 lancamento("821110200", "", "80.00", "0", "92", "220", 1),
             })
            fixtures::insertLancamento(tr, l);
        // Quadro 5.1 part A: FUNDEF balance of earlier years.
        Lancamento fundef = lancamento("892110100", "", "500.00", "0", "91", "251", 1);
        // The helper has no parameter for this field, so it is set on the returned entry before
        // the insert.
        fundef.cdfuncao = "12";
        fixtures::insertLancamento(tr, fundef);
        tr.commit();
    }

    // Declared before ctx, which is built from its connection.
    fixtures::TempDatabase banco;
    test::Contextos ctx{banco.connection()};
    RowSet a{"cdsQ9A"}, b{"cdsQ9B"};
};

TEST_F(Quadro9, ParteALinhasEValoresFormatados) {
    TEnsinoQ9::GeraQuadroA(ctx.novo(), a);
    const std::map<int, std::string> esperado = {
        {1, "1.000,10"},  {2, "333,33"},    {3, "1.333,43"},
        {4, "333,36"},  // 25 % of 1333.43 = 333.3575, rounded once
        {5, ""},          {10, "1.000,01"}, {11, "40,00"},
        {12, "0,00"},     {13, "0,00"},     {14, "0,00"},
        {15, "0,00"},     {16, "100,00"},   {17, "0,00"},
        {18, "1.140,01"},  // with VAAR
        {20, "728,01"},    // 70 % of 1040.01 (I to VI) = 728.007
        {21, "936,01"},    // 90 % = 936.009
        {30, "500,00"},   {31, "0,00"},     {32, "500,00"},
        {40, "300,00"},   {41, "500,00"},   {50, "250,00"},
        {51, "80,00"},    {52, "330,00"},  // negative totals printed positive
        {53, ""},         {54, ""}};
    // Comparing whole maps also fails on a missing line or an unexpected extra one.
    EXPECT_EQ(valores(a), esperado);
    ASSERT_TRUE(a.locate("SEQ", {Cell(21)}));
    EXPECT_EQ(a.value("QUADRO").asInteger(), 0);
    EXPECT_EQ(a.value("GRUPO").asString(), "LEI Nº 14.113, DE 25/12/2020");
    EXPECT_EQ(a.value("TITULO").asString(),
              "Aplicação total - art.25, §3º - mínima de 90% (I+II+III+IV+V+VI)");
}

TEST_F(Quadro9, UnidadeMilReaisVemDosQuadrosExecutados) {
    // Set before ctx.novo(), so that the source statements run for this summary already work in
    // thousands.
    ctx.periodo.Divisor = 1000;
    TEnsinoQ9::GeraQuadroA(ctx.novo(), a);
    // Reading with at() throws if a line is missing, so the test fails instead of comparing an
    // empty text.
    const auto v = valores(a);
    EXPECT_EQ(v.at(3), "1,33");
    EXPECT_EQ(v.at(4), "0,33");
    EXPECT_EQ(v.at(10), "1,00");
    EXPECT_EQ(v.at(30), "0,50");
    EXPECT_EQ(v.at(50), "0,25");
}

TEST_F(Quadro9, ParteBLinhasEOutrasSemPercentuais) {
    TEnsinoQ9::GeraQuadroB(ctx.novo(), b);
    struct Linha {
        int ordem;
        std::string grupo, titulo;
        bool operator==(const Linha&) const = default;
    };
    std::vector<Linha> linhas;
    for (b.first(); !b.eof(); b.next()) {
        linhas.push_back({b.value("ORDEM").asInteger(), b.value("GRUPO").asString(),
                          b.value("TITULO").asString()});
        EXPECT_EQ(b.value("QUADRO").asInteger(), 2);
        // Only the OUTRAS row may have null cells, and only in its three percentage columns. Its
        // amounts, and all six columns of the other rows, must hold a value.
        const bool outras = linhas.back().titulo == "OUTRAS";
        for (const char* campo : kColunas)
            EXPECT_EQ(b.value(campo).isNull(), outras && std::string(campo).ends_with("_PER"))
                << linhas.back().titulo << " " << campo;
    }
    // VAAR and OUTRAS both have ORDEM 3, so a row is identified by its position or title, not by
    // ORDEM alone.
    const std::vector<Linha> esperado = {
        {1, "Recursos Próprios - Ed. Básica", "Recursos Próprios - Ed. Básica"},
        {2, "FUNDEB", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)"},
        {3, "FUNDEB", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - VAAR"},
        {3, "FUNDEB", "OUTRAS"},
        {4, "FUNDEB", "TOTAL (mín. 90%)**"},
        {5, "FUNDEF EXERC.ANTERIORES", "Magistério"},
        {6, "FUNDEF EXERC.ANTERIORES", "Total"}};
    // The sizes must match before the loop indexes both vectors. Comparing field by field then
    // shows which row and which column differ.
    ASSERT_EQ(linhas.size(), esperado.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].ordem, esperado[i].ordem) << i;
        EXPECT_EQ(linhas[i].grupo, esperado[i].grupo) << i;
        EXPECT_EQ(linhas[i].titulo, esperado[i].titulo) << i;
    }
}

TEST(Quadro9SemLancamentos, LinhasComZeroEEntradaDaLista) {
    fixtures::TempDatabase banco;
    test::Contextos ctx{banco.connection()};
    // Positional values: list entry, year, first day, last day and unit.
    statements::PedidoQuadro pedido{"8", 2024, {2024, 1, 1}, {2024, 3, 31}, 1};
    const auto r = test::calculaPedido(banco.connection(), pedido);
    EXPECT_EQ(r.quadro, "QUADRO 8");
    EXPECT_EQ(r.titulo, "Quadro Resumo da Aplicação em Educação");
    // The list entry delivers part A as two row sets, A1 and A2, followed by part B.
    ASSERT_EQ(r.conjuntos.size(), 3u);
    EXPECT_EQ(r.conjuntos[0].nome, "cdsQ9A1");
    EXPECT_EQ(r.conjuntos[1].nome, "cdsQ9A2");
    EXPECT_EQ(r.conjuntos[2].nome, "cdsQ9B");
    // Unlike valores(), this keeps row order and repeated values, so the comparisons below check
    // the exact sequence.
    auto seqs = [](RowSet& rs) {
        std::vector<int> v;
        for (rs.first(); !rs.eof(); rs.next()) v.push_back(rs.value("SEQ").asInteger());
        return v;
    };
    EXPECT_EQ(seqs(*r.conjuntos[0].dados),
              (std::vector<int>{1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}));
    EXPECT_EQ(seqs(*r.conjuntos[1].dados),
              (std::vector<int>{30, 31, 32, 40, 41, 50, 51, 52, 53, 54}));
    // The seven rows of part B appear even when the database has no entries.
    EXPECT_EQ(r.conjuntos[2].dados->recordCount(), 7u);
    RowSet& a1 = *r.conjuntos[0].dados;
    ASSERT_TRUE(a1.locate("SEQ", {Cell(18)}));
    // A total with nothing to add prints 0,00, not an empty text.
    EXPECT_EQ(a1.value("VALOR").asString(), "0,00");
}

// ---- demo database --------------------------------------------------------------------

class Quadro9Demo : public ::testing::Test {
protected:
    // Runs once for the suite, so its tests share one generated database. The folder must exist
    // before generation, and the connection opens the path that generation returns.
    static void SetUpTestSuite() {
        pasta = new std::filesystem::path(fixtures::makeTempFolder("edumetra-q9-demo-"));
        const auto resumo = demo::generate({.dir = *pasta, .ano = 2024, .lancamentos = 4000});
        db::ConnectParams params;
        params.database = resumo.databasePath.string();
        conexao = new db::Connection(db::Connection::open(params));
    }
    static void TearDownTestSuite() {
        // The connection is closed before its folder is removed, since an open file can block
        // deletion on some platforms. The error_code overload keeps a failed removal from
        // throwing, and pasta is freed last because remove_all still reads it.
        delete conexao;
        std::error_code ignorado;
        std::filesystem::remove_all(*pasta, ignorado);
        delete pasta;
    }
    // Covers the whole year, unlike the quarter used with the hand-made entries.
    void SetUp() override { ctx.periodo = {2024, {2024, 1, 1}, {2024, 12, 31}, 1}; }

    static double valor(RowSet& q, const std::string& filtro, const char* campo) {
        // Narrows the set to the wanted row and reads the first match. The filter is switched off
        // before returning, so the set shows all its rows again to whoever uses it next.
        q.setFilter(filtro);
        q.setFiltered(true);
        q.first();
        const double v = q.value(campo).asDouble();
        q.setFiltered(false);
        return v;
    }

    static inline std::filesystem::path* pasta = nullptr;
    static inline db::Connection* conexao = nullptr;
    // Dereferences conexao while the test object is being built. This works because GoogleTest
    // calls SetUpTestSuite before constructing the suite's first test.
    test::Contextos ctx{*conexao};
};

TEST_F(Quadro9Demo, ParteAIgualAosQuadrosDeOrigem) {
    RowSet a("cdsQ9A");
    TEnsinoQ9::GeraQuadroA(ctx.novo(), a);
    const auto v = valores(a);

    RowSet q1("cdsQ1");
    statements::TEnsinoQ1::GeraQuadro(ctx.novo(), q1);
    EXPECT_EQ(v.at(1), statements::formataValorBR(valor(q1, "SEQ = 2", "ACUMULADO")));
    EXPECT_EQ(v.at(2), statements::formataValorBR(valor(q1, "SEQ = 30", "ACUMULADO")));
    EXPECT_EQ(v.at(3), statements::formataValorBR(valor(q1, "SEQ = 50", "ACUMULADO")));
    // Guards against an empty demo, where both sides would agree on 0,00 and prove nothing.
    EXPECT_GT(valor(q1, "SEQ = 50", "ACUMULADO"), 0);

    RowSet q5("cdsQ5A");
    statements::TEnsinoQ5::GeraQuadroA(ctx.novo(), q5);
    for (int ordem = 1; ordem <= 8; ++ordem)
        EXPECT_EQ(v.at(9 + ordem), statements::formataValorBR(
                                       valor(q5, "ORDEM = " + std::to_string(ordem), "VALOR2")))
            << ordem;
    EXPECT_NE(v.at(10), "0,00");
    EXPECT_NE(v.at(30), "0,00");
    EXPECT_NE(v.at(50), "0,00");
    EXPECT_NE(v.at(51), "0,00");
}

TEST_F(Quadro9Demo, ParteBIgualAosQuadrosDeOrigem) {
    RowSet b("cdsQ9B");
    TEnsinoQ9::GeraQuadroB(ctx.novo(), b);
    std::vector<std::vector<double>> linhas;
    for (b.first(); !b.eof(); b.next()) {
        linhas.emplace_back();
        // Each inner vector follows the order of kColunas, so linhas[row][i] belongs to
        // kColunas[i].
        for (const char* campo : kColunas) linhas.back().push_back(b.value(campo).asDouble());
    }
    ASSERT_EQ(linhas.size(), 7u);

    // The same statements computed on their own for the summary's period.
    statements::ContextoCalculo& contexto = ctx.novo();
    RowSet a6("a6"), b6("b6"), c6("c6");
    // Part A must run first: parts B and C take the revenue it returns. The totals of Quadro 5.1
    // are passed on in the same way below.
    const auto receitas = statements::TEnsinoQ6::GeraQuadroA(contexto, a6);
    statements::TEnsinoQ6::GeraQuadroB(contexto, b6, receitas);
    statements::TEnsinoQ6::GeraQuadroC(contexto, c6, receitas);
    RowSet a51("a51"), b51("b51");
    auto totais = statements::TEnsinoQ51::GeraQuadroA(contexto, a51);
    statements::TEnsinoQ51::GeraQuadroB(contexto, b51, totais);
    for (std::size_t i = 0; i < 6; ++i) {
        const char* campo = kColunas[i];
        double proprios = 0;
        // The own-resources row has no single source row: it is the sum of three rows of Quadro 6
        // part C, rounded to two decimals because adding doubles can leave a tiny residue.
        for (int ordem : {30, 31, 32})
            proprios += valor(c6, "ORDEM = " + std::to_string(ordem), campo);
        EXPECT_DOUBLE_EQ(linhas[0][i], core::round2(proprios)) << campo;
        // The order is reversed between the two statements: Magistério comes first here but is
        // ORDEM 31 at the source, and the total comes second but is ORDEM 30.
        EXPECT_DOUBLE_EQ(linhas[5][i], valor(b51, "ORDEM = 31", campo)) << campo;
        EXPECT_DOUBLE_EQ(linhas[6][i], valor(b51, "ORDEM = 30", campo)) << campo;
    }
    // Ensures the demo has committed amounts for own resources and for the FUNDEB total, so the
    // rows are not merely zeros.
    EXPECT_GT(linhas[0][0], 0);
    EXPECT_GT(linhas[4][0], 0);
}

}  // namespace
}  // namespace edumetra::statements
