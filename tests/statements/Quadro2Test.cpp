/*
 * Seeds a temporary ledger, computes Quadro 2 and checks the amounts, texts and order of the
 * resulting rows. Most tests share one fixture: entries are inserted first, then `ctx.novo()`
 * opens a context over them and `GeraQuadro` (revenue rows) or `GeraQuadro2` (complementation
 * rows) fills a row set that is read back by key. Entries and period settings have to be in place
 * before `novo()`, because each context works on its own snapshot. The last test takes the
 * catalogue route instead and expects both row sets from one request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Contextos.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using rowset::Cell;
using statements::TEnsinoQ2;

using Opcional = std::optional<std::string>;

// Known to the database only after `registros()`; a test that expects rows split by this category
// has to call that first, since an unregistered category resolves to none.
const char* const kCategoria = "3.3.90.39.00";

// A revenue entry: account, revenue code, amounts, source, application group and code,
// category, date, entry kind and entity.
Lancamento rec(std::string balco, std::string codre, const char* debit, const char* credi,
               Opcional fon, Opcional ving, Opcional vinc, Opcional catec = {},
               db::Date datae = {2024, 2, 10}, int ie = 10, int ug = 1) {
    // Designated initializers must follow the declaration order of `Lancamento`. An empty optional
    // leaves the source, application or category unset, which is a different case from a code such
    // as "000".
    return {.balco = std::move(balco),
            .codre = std::move(codre),
            .debit = debit,
            .credi = credi,
            .datae = datae,
            .ie = ie,
            .ug = ug,
            .fongrupo = fon,
            .vingrupo = ving,
            .vincodigo = vinc,
            .cdcatec = catec};
}

// Tests fill this positionally, so {1000, 1100, 775} means initial forecast, updated forecast,
// collected; reordering the fields would silently change each expectation.
struct Valores {
    double prevInicial, prevAtual, acumulado;
};

// GoogleTest builds a new fixture object for each test, so each one starts with its own database
// and an empty `cds`.
class Quadro2 : public ::testing::Test {
protected:
    void SetUp() override {
        // Same values as the defaults in `Contextos`. 31 March is the last day that counts: the
        // tests place one entry on it and others on 1 April to pin the boundary.
        ctx.periodo.DataFim = {2024, 3, 31};
        ctx.periodo.Divisor = 1;
    }

    void lanca(const std::vector<Lancamento>& lancamentos) {
        fixtures::insertLancamentos(base.connection(), lancamentos);
    }

    // Names for the codes used by the salary-education entries. The revenue is found by its
    // digits: ledger code 17145001 followed by "0000" gives the registered 171450010000. The
    // commit comes before the computation so that the context's snapshot can see the names. Tests
    // that check only amounts may skip this call, as rows without registered names still appear.
    void registros() {
        db::Transaction tr = base.connection().begin();
        fixtures::insertFonte(tr, "05", "TRANSFERÊNCIAS DA UNIÃO");
        fixtures::insertVinculo(tr, "212", "000", "SALÁRIO-EDUCAÇÃO");
        fixtures::insertReceita(tr, "1.7.1.4.50.0.1", "171450010000", "SALÁRIO-EDUCAÇÃO");
        fixtures::insertCategoria(tr, kCategoria, "CATEGORIA DE TESTE");
        tr.commit();
    }

    // Amounts of the row of a line, revenue code and category.
    Valores linha(int seq, const std::string& codre, const std::string& catec = "") {
        // The application code is not part of this key, so two rows that differ only there cannot
        // be told apart here; such a test has to locate by VINCODIGO itself.
        const bool achou = cds.locate("SEQ;CODRE;CATEC", {Cell(seq), Cell(codre), Cell(catec)});
        // An ASSERT cannot be used in a function that returns a value. After a miss the amounts
        // below come from whatever row is current, so read this failure before the ones that
        // follow it.
        EXPECT_TRUE(achou) << "linha " << seq << " " << codre << " " << catec;
        return {cds.value("PREV_INICIAL").asDouble(), cds.value("PREV_ATUAL").asDouble(),
                cds.value("ACUMULADO").asDouble()};
    }

    // `EXPECT_DOUBLE_EQ` tolerates a few units in the last place, enough for binary rounding but
    // far less than a cent.
    void espera(int seq, const std::string& codre, Valores e, const std::string& catec = "") {
        const Valores v = linha(seq, codre, catec);
        EXPECT_DOUBLE_EQ(v.prevInicial, e.prevInicial) << "PREV_INICIAL " << seq << " " << codre;
        EXPECT_DOUBLE_EQ(v.prevAtual, e.prevAtual) << "PREV_ATUAL " << seq << " " << codre;
        EXPECT_DOUBLE_EQ(v.acumulado, e.acumulado) << "ACUMULADO " << seq << " " << codre;
    }

    std::size_t linhasDe(const std::string& filtro) {
        // While the filter is on, `recordCount` counts only the matching rows. Switching it off
        // again matters because later locates and loops go over the same `cds`.
        cds.setFilter(filtro);
        cds.setFiltered(true);
        const auto n = cds.recordCount();
        cds.setFiltered(false);
        return n;
    }

    // Declaration order matters: `ctx` takes its connection from `base`, so `base` must be
    // constructed first and destroyed last.
    fixtures::TempDatabase base;
    test::Contextos ctx{base.connection()};
    rowset::RowSet cds{"cdsQ2"};
};

TEST_F(Quadro2, PrevisaoArrecadacaoEDeducoesPorLinha) {
    registros();
    lanca({
        // Salary-education (line 1): forecast, updated forecast, collection, deduction.
        rec("521110100", "17145001", "1000.00", "0", "05", "212", "000"),
        rec("521210100", "17145001", "100.00", "0", "05", "212", "000"),
        rec("621200000", "17145001", "0", "800.00", "05", "212", "000"),
        rec("621390100", "17145001", "0", "50.00", "05", "212", "000"),
        rec("621310100", "17145001", "0", "999.00", "05", "212", "000"),  // 6213101: no deduction
        // Not counted: after the period end, IE 33.
        rec("621200000", "17145001", "0", "5000.00", "05", "212", "000", {}, {2024, 4, 1}),
        rec("621200000", "17145001", "0", "7000.00", "05", "212", "000", {}, {2024, 3, 1}, 33),
        // Another entity's entry counts.
        rec("621200000", "17145001", "0", "25.00", "05", "212", "000", {}, {2024, 3, 31}, 32, 2),
        // A forecast without collection; a collection without forecast.
        rec("521110100", "17145201", "500.00", "0", "05", "233", "000"),
        rec("621200000", "17245101", "0", "300.00", "02", "291", "000"),
        // A deduction without a row of its own.
        rec("621390100", "17145101", "0", "30.00", "05", "210", "000"),
        // Financial income: outside FUNDEB (line 2) and of FUNDEB (line 4).
        rec("621200000", "13210011", "0", "70.00", "01", "221", "000"),
        rec("621200000", "13210011", "0", "90.00", "02", "261", "000"),
        // FUNDEB (line 3); a collection of application group 263 is left out.
        rec("521110100", "17515001", "2000.00", "0", "02", "261", "000"),
        rec("621200000", "17515001", "0", "1500.00", "02", "261", "000"),
        rec("621200000", "17155001", "0", "400.00", "05", "263", "002"),
    });
    TEnsinoQ2::GeraQuadro(ctx.novo(), cds, "O");

    // The updated forecast starts from the initial one: 1000 + 100 = 1100. Where no 5212 entry
    // exists, as for 17145201 below, the initial 500 is repeated.
    espera(1, "17145001", {1000, 1100, 775});  // 800 + 25 (entity 2) less 50
    espera(1, "17145201", {500, 500, 0});
    espera(1, "17245101", {0, 0, 300});
    espera(1, "17145101", {0, 0, -30});
    espera(2, "13210011", {0, 0, 70});
    espera(3, "17515001", {2000, 2000, 1500});
    espera(4, "13210011", {0, 0, 90});
    EXPECT_EQ(linhasDe("SEQ = 3"), 1u);
    EXPECT_EQ(linhasDe("QUADRO = 1"), 5u);
    EXPECT_EQ(linhasDe("QUADRO = 2"), 2u);

    ASSERT_TRUE(cds.locate("SEQ;CODRE", {Cell(1), Cell("17145001")}));
    EXPECT_EQ(cds.value("QUADRO").asInteger(), 1);
    EXPECT_EQ(cds.value("TITULO").asString(), "TRANSFERÊNCIAS");
    EXPECT_EQ(cds.value("FONGRUPO").asString(), "05");
    EXPECT_EQ(cds.value("FONGRUPODESC").asString(), "TRANSFERÊNCIAS DA UNIÃO");
    EXPECT_EQ(cds.value("VINGRUPO").asString(), "212");
    EXPECT_EQ(cds.value("VINCODIGO").asString(), "000");
    EXPECT_EQ(cds.value("VINCODIGONOME").asString(), "SALÁRIO-EDUCAÇÃO");
    EXPECT_EQ(cds.value("NOMRE").asString(), "SALÁRIO-EDUCAÇÃO");
    EXPECT_DOUBLE_EQ(cds.value("ACUMULADOF").asDouble(), 0);
    ASSERT_TRUE(cds.locate("SEQ", {Cell(4)}));
    EXPECT_EQ(cds.value("TITULO").asString(), "APLICAÇÕES FINANCEIRAS");
    EXPECT_EQ(cds.value("QUADRO").asInteger(), 2);

    EXPECT_EQ(cds.indexFieldNames(), "QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
    std::vector<std::tuple<int, int, std::string, std::string>> chaves;
    for (cds.first(); !cds.eof(); cds.next())
        chaves.emplace_back(cds.value("QUADRO").asInteger(), cds.value("SEQ").asInteger(),
                            cds.value("FONGRUPO").asString(), cds.value("VINGRUPO").asString());
    // Tuples compare field by field, so this checks the first four keys of the index; VINCODIGO
    // and CODRE are not covered.
    EXPECT_TRUE(std::is_sorted(chaves.begin(), chaves.end()));
}

TEST_F(Quadro2, CategoriaSeparaPrevisaoMasNaoArrecadacao) {
    registros();
    lanca({
        rec("521110100", "17145001", "1000.00", "0", "05", "212", "000"),
        // Updated forecast differing only in category: a row of its own.
        rec("521210100", "17145001", "40.00", "0", "05", "212", "000", kCategoria),
        // Collections differing only in category land on the existing row and add up.
        rec("621200000", "17145001", "0", "800.00", "05", "212", "000"),
        rec("621200000", "17145001", "0", "60.00", "05", "212", "000", kCategoria),
        // Only a categorised collection: lands on the uncategorised forecast row.
        rec("521110100", "17145301", "200.00", "0", "05", "232", "000"),
        rec("621200000", "17145301", "0", "150.00", "05", "232", "000", kCategoria),
        // A category unknown to TABCATEC resolves to none.
        rec("521210100", "17145201", "10.00", "0", "05", "233", "000", "9.9.9"),
    });
    TEnsinoQ2::GeraQuadro(ctx.novo(), cds, "O");

    // The categorised collection joins this row, 800 + 60 = 860, while the categorised update of
    // 40 does not, so the updated forecast stays at 1000 rather than 1040.
    espera(1, "17145001", {1000, 1000, 860});
    espera(1, "17145001", {0, 40, 0}, kCategoria);
    espera(1, "17145301", {200, 200, 150});
    espera(1, "17145201", {0, 10, 0});
    EXPECT_EQ(linhasDe("CODRE = '17145301'"), 1u);
    // Two rows for 17145001, with and without category, and one each for 17145301 and 17145201.
    EXPECT_EQ(cds.recordCount(), 4u);
}

// Application codes that differ only in their 4th character ("001", "0011") are two rows:
// cut to 3 characters they shared one key, and the updated forecast of one replaced the other's.
TEST_F(Quadro2, CodigosDeAplicacaoQueSoDiferemNoQuartoCaractereNaoSeMisturam) {
    registros();
    lanca({
        rec("521110100", "17145001", "150000.00", "0", "05", "212", "001"),
        rec("521110100", "17145001", "1100.00", "0", "05", "212", "0011"),
        rec("621200000", "17145001", "0", "700.00", "05", "212", "001"),
        rec("621200000", "17145001", "0", "20.00", "05", "212", "0011"),
    });
    TEnsinoQ2::GeraQuadro(ctx.novo(), cds, "O");
    // Only the first pair spells out its type: the list's element type is deduced from it and the
    // second pair is converted to it.
    for (const auto& [vincodigo, esperado] :
         {std::pair<std::string, Valores>{"001", {150000, 150000, 700}},
          {"0011", {1100, 1100, 20}}}) {
        ASSERT_TRUE(cds.locate("SEQ;VINCODIGO", {Cell(1), Cell(vincodigo)})) << vincodigo;
        EXPECT_DOUBLE_EQ(cds.value("PREV_INICIAL").asDouble(), esperado.prevInicial) << vincodigo;
        EXPECT_DOUBLE_EQ(cds.value("PREV_ATUAL").asDouble(), esperado.prevAtual) << vincodigo;
        EXPECT_DOUBLE_EQ(cds.value("ACUMULADO").asDouble(), esperado.acumulado) << vincodigo;
    }
    EXPECT_EQ(cds.recordCount(), 2u);
}

// The result is collected minus (credit minus debit) of the deduction accounts, so a debit there
// raises the line. Quadro 1 differs: its test expects a deduction to lower the line whichever side
// it was posted on.
TEST_F(Quadro2, DeducaoSemArrecadacaoGuardaZeroMenosODeduzido) {
    lanca({
        rec("621390100", "17145001", "0", "30.00", "05", "212", "000"),  // credit: -30
        rec("621390100", "17145201", "20.00", "0", "05", "233", "000"),  // debit: +20
        rec("621200000", "17145301", "0", "100.00", "05", "232", "000"),
        rec("621390100", "17145301", "15.00", "0", "05", "232", "000"),  // matched: 100 - (-15)
    });
    TEnsinoQ2::GeraQuadro(ctx.novo(), cds, "O");
    espera(1, "17145001", {0, 0, -30});
    espera(1, "17145201", {0, 0, 20});
    espera(1, "17145301", {0, 0, 115});
}

TEST_F(Quadro2, TipoNaoMudaOResultadoERecalculoReaproveitaCampos) {
    registros();
    lanca({rec("521110100", "17145001", "1234567.89", "0", "05", "212", "000"),
           rec("621200000", "17145001", "0", "1000.00", "05", "212", "000"),
           rec("621200000", "13210011", "0", "90.00", "02", "261", "000")});
    // Must be set before `novo()`, which hands the period to the context. Amounts are rounded to
    // two decimals after the division: 1234567.89 / 1000 becomes 1234.57.
    ctx.periodo.Divisor = 1000;
    TEnsinoQ2::GeraQuadro(ctx.novo(), cds, "O");
    espera(1, "17145001", {1234.57, 1234.57, 1});
    espera(4, "13210011", {0, 0, 0.09});
    // Held by value, since the second run refills the same `cds`. Only the type argument changes
    // between the runs; `ctx.tipoQuadro2` keeps its default.
    const auto porOrcamento = cds.visibleRows();
    const auto campos = cds.fieldDefs().size();

    TEnsinoQ2::GeraQuadro(ctx.novo(), cds, "C");
    EXPECT_EQ(cds.fieldDefs().size(), campos);
    EXPECT_EQ(cds.visibleRows(), porOrcamento);
}

// The complementation rows: (SEQ, PREV_INICIAL, PREV_ATUAL, PREV_ATUALF, ACUMULADO, ACUMULADOF).
using Complementacao = std::tuple<int, double, double, double, double, double>;

// Reads the rows in index order and leaves the cursor at the end. The tuples are later compared
// with exact equality, which suits the whole-number amounts used in these tests.
std::vector<Complementacao> complementacoes(rowset::RowSet& fundeb) {
    std::vector<Complementacao> linhas;
    for (fundeb.first(); !fundeb.eof(); fundeb.next()) {
        EXPECT_EQ(fundeb.value("QUADRO").asInteger(), 3);
        linhas.emplace_back(
            fundeb.value("SEQ").asInteger(), fundeb.value("PREV_INICIAL").asDouble(),
            fundeb.value("PREV_ATUAL").asDouble(), fundeb.value("PREV_ATUALF").asDouble(),
            fundeb.value("ACUMULADO").asDouble(), fundeb.value("ACUMULADOF").asDouble());
    }
    return linhas;
}

TEST_F(Quadro2, ComplementacaoTemTresLinhasMesmoSemLancamentos) {
    rowset::RowSet fundeb("cdsFundeb");
    TEnsinoQ2::GeraQuadro2(ctx.novo(), fundeb);
    EXPECT_EQ(fundeb.indexFieldNames(), "QUADRO;SEQ");
    EXPECT_EQ(complementacoes(fundeb),
              (std::vector<Complementacao>{
                  {22, 0, 0, 0, 0, 0}, {23, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0}}));
    std::vector<std::string> titulos;
    for (fundeb.first(); !fundeb.eof(); fundeb.next())
        titulos.push_back(fundeb.value("TITULO").asString());
    EXPECT_EQ(titulos, (std::vector<std::string>{"Complementação da União VAAF",
                                                 "Complementação da União VAAT",
                                                 "Complementação da União VAAR"}));
    for (fundeb.first(); !fundeb.eof(); fundeb.next())
        EXPECT_FALSE(std::signbit(fundeb.value("ACUMULADO").asDouble()));

    TEnsinoQ2::GeraQuadro2(ctx.novo(), fundeb);  // a second run starts over
    EXPECT_EQ(fundeb.recordCount(), 3u);
}

TEST_F(Quadro2, ComplementacaoSinaisPorLinha) {
    lanca({
        // VAAF: forecasts and collection; financial income of 263/001 kept apart.
        rec("521110100", "17155101", "100.00", "0", "05", "261", "001"),
        rec("521210100", "17155101", "10.00", "0", "05", "261", "001"),
        rec("521210100", "13210011", "5.00", "0", "05", "263", "001"),
        rec("621200000", "17155101", "0", "700.00", "05", "261", "001"),
        rec("621200000", "17155101", "0", "3.00", "05", "263", "001"),  // income, not transfer
        rec("621200000", "13210011", "0", "8.00", "05", "263", "001"),
        // VAAT: the other sign form; deductions other than 6213101 count.
        rec("521110100", "17155001", "200.00", "0", "05", "262", "002"),
        rec("621200000", "17155001", "0", "900.00", "05", "262", "002"),
        rec("621390100", "17155001", "40.00", "0", "05", "262", "002"),
        rec("621310100", "17155001", "0", "55.00", "05", "262", "002"),
        rec("621200000", "13210011", "0", "12.00", "05", "263", "002"),
        // VAAR: an entry without application counts as a transfer; IE 33 and later dates never.
        rec("621200000", "17155201", "0", "300.00", {}, {}, {}),
        rec("621200000", "17155201", "0", "1.00", "05", "261", "003", {}, {2024, 3, 1}, 33),
        rec("621200000", "17155201", "0", "2.00", "05", "261", "003", {}, {2024, 4, 1}),
    });
    rowset::RowSet fundeb("cdsFundeb");
    TEnsinoQ2::GeraQuadro2(ctx.novo(), fundeb);
    EXPECT_EQ(complementacoes(fundeb), (std::vector<Complementacao>{{22, -100, -110, -5, -700, 11},
                                                                    {23, -200, 200, 0, 860, 12},
                                                                    {24, 0, 0, 0, 300, 0}}));
}

// Goes through the catalogue entry rather than the class, so it also covers the names and order of
// the two sets and the unit reaching both computations. `calculaPedido` leaves out the ledger date
// check and the preparation.
TEST(CalculaQuadro2, DevolveOsDoisConjuntosNaUnidadePedida) {
    fixtures::TempDatabase base;
    test::Contextos ctx{base.connection()};
    {
        db::Transaction tr = base.connection().begin();
        fixtures::insertLancamento(
            tr, rec("621200000", "17145001", "0", "2500.00", "05", "212", "000"));
        fixtures::insertLancamento(
            tr, rec("621200000", "17155001", "0", "1500.00", "05", "262", "002"));
        tr.commit();
    }
    const statements::PedidoQuadro pedido{"2", 2024, {2024, 1, 1}, {2024, 3, 31}, 1000};
    const auto r = test::calculaPedido(base.connection(), pedido);
    // Fatal on purpose, as the lines below index both sets.
    ASSERT_EQ(r.conjuntos.size(), 2u);
    EXPECT_EQ(r.conjuntos[0].nome, "cdsQ2");
    EXPECT_EQ(r.conjuntos[1].nome, "cdsFundeb");
    auto& q2 = *r.conjuntos[0].dados;
    ASSERT_TRUE(q2.locate("SEQ;CODRE", {Cell(1), Cell("17145001")}));
    EXPECT_DOUBLE_EQ(q2.value("ACUMULADO").asDouble(), 2.5);
    auto& fundeb = *r.conjuntos[1].dados;
    // Application 262/002 belongs to the VAAT line, 23; 1500 in thousands is 1.5.
    ASSERT_TRUE(fundeb.locate("SEQ", {Cell(23)}));
    EXPECT_DOUBLE_EQ(fundeb.value("ACUMULADO").asDouble(), 1.5);
    EXPECT_EQ(r.ate, (db::Date{2024, 3, 31}));
    EXPECT_EQ(r.unidade, 1000);
}

}  // namespace
}  // namespace edumetra::statements
