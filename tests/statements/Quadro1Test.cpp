#include <gtest/gtest.h>

#include <algorithm>

#include "Contextos.h"
#include "platform/db/Statement.h"

#include "core/ErroUsuario.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/PreparacaoQuadro1.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using statements::TEnsinoQ1;

struct Receita {
    const char *codre, *codrenumero, *nomre;
};

// RECTAB rows with CODRENUMERO exactly as given (an empty or dashed one is what the
// preparation rewrites).
void registraReceitas(fixtures::TempDatabase& base, const std::vector<Receita>& receitas) {
    db::Transaction tr = base.connection().begin();
    for (const Receita& r : receitas)
        fixtures::insertReceitaComoGravada(tr, r.codre, r.codrenumero, r.nomre);
    tr.commit();
}

struct Valores {
    double prevInicial, prevAtual, acumulado;
};

// Amounts of a line's row (caption or total rows: one row per line).
Valores linha(rowset::RowSet& cds, int seq, const std::string& receita = "") {
    const bool achou = receita.empty()
                           ? cds.locate("SEQ", {rowset::Cell(seq)})
                           : cds.locate("SEQ;RECEITA", {rowset::Cell(seq), rowset::Cell(receita)});
    EXPECT_TRUE(achou) << "linha " << seq << " " << receita;
    return {cds.value("PREV_INICIAL").asDouble(), cds.value("PREV_ATUAL").asDouble(),
            cds.value("ACUMULADO").asDouble()};
}

void esperaValores(rowset::RowSet& cds, int seq, Valores esperado,
                   const std::string& receita = "") {
    const Valores v = linha(cds, seq, receita);
    EXPECT_DOUBLE_EQ(v.prevInicial, esperado.prevInicial)
        << "PREV_INICIAL da linha " << seq << " " << receita;
    EXPECT_DOUBLE_EQ(v.prevAtual, esperado.prevAtual)
        << "PREV_ATUAL da linha " << seq << " " << receita;
    EXPECT_DOUBLE_EQ(v.acumulado, esperado.acumulado)
        << "ACUMULADO da linha " << seq << " " << receita;
}

class Quadro1 : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::insertLancamentos(
            base.connection(),
            {// Taxes (line 4): forecast, updated forecast, collection and a deduction of +150.
             {"521110101", "11120111", "1000.00", "0"},
             {"521210101", "11120111", "200.00", "0"},
             {"621210101", "11120111", "0", "800.00"},
             {"621320101", "11120111", "0", "150.00"},
             // Not counted: IE 33, an entry after the period end, a FUNDEB retention account.
             {"621210101", "11120111", "0", "999.00", {2024, 3, 1}, 33},
             {"621210101", "11120111", "0", "5000.00", {2024, 4, 10}},
             {"621310100", "11120111", "77.00", "0"},
             // Taxes: a deduction of -150 on a collected code; a large collection.
             {"621210101", "11130311", "0", "500.00"},
             {"621320101", "11130311", "150.00", "0"},
             {"621210101", "11130321", "0", "1234567.89"},
             // Overdue tax debt (line 11): a deduction without any collection.
             {"621320101", "11120113", "150.00", "0"},
             // Interest and fines (line 21): a code found only in the collection.
             {"621210101", "11120112", "0", "75.50"},
             // Federal transfer (line 32) and its FUNDEB deduction (line 63).
             {"521110101", "17115101", "3000.00", "0"},
             {"621210101", "17115101", "0", "2500.00"},
             {"521120101", "17115101", "600.00", "0"},
             {"621310100", "17115101", "500.00", "0"}});
        registraReceitas(base, {{"1112.01.11", "111201110000", "IPTU"}});

        ctx.periodo.DataFim = {2024, 3, 31};
        ctx.periodo.Divisor = 1;
    }

    fixtures::TempDatabase base;
    test::Contextos ctx{base.connection()};
    rowset::RowSet cds{"cdsQ1"};
};

TEST_F(Quadro1, LinhasDeReceitaEDeducoesComTotais) {
    TEnsinoQ1::GeraQuadro(ctx.novo(), cds);

    esperaValores(cds, 4, {1000, 1200, 650}, "11120111");  // deduction +150 subtracted
    esperaValores(cds, 4, {0, 0, 350}, "11130311");        // deduction -150 subtracted too
    esperaValores(cds, 4, {0, 0, 1234567.89}, "11130321");
    esperaValores(cds, 11, {0, 0, -150}, "11120113");  // deduction alone: negative
    esperaValores(cds, 21, {0, 0, 75.5}, "11120112");  // collection alone
    esperaValores(cds, 32, {3000, 3000, 2500}, "17115101");
    esperaValores(cds, 63, {600, 600, -500}, "17115101");  // 521120101 only in line 63

    esperaValores(cds, 3, {1000, 1200, 1235567.89});
    esperaValores(cds, 10, {0, 0, -150});
    esperaValores(cds, 20, {0, 0, 75.5});
    esperaValores(cds, 2, {1000, 1200, 1235493.39});
    esperaValores(cds, 40, {0, 0, 0});  // no state transfers: zeros, not missing
    esperaValores(cds, 30, {3000, 3000, 2500});
    esperaValores(cds, 50, {4000, 4200, 1237993.39});
    esperaValores(cds, 61, {600, 600, -500});

    cds.setFilter("SEQ = 41");
    cds.setFiltered(true);
    EXPECT_EQ(cds.recordCount(), 0u);
    cds.setFiltered(false);
}

TEST_F(Quadro1, LegendasTitulosEOrdem) {
    TEnsinoQ1::GeraQuadro(ctx.novo(), cds);
    EXPECT_EQ(cds.indexFieldNames(), "QUADRO;SEQ;RECEITA");

    for (int seq : {1, 60}) {
        ASSERT_TRUE(cds.locate("SEQ", {rowset::Cell(seq)}));
        EXPECT_TRUE(cds.value("PREV_INICIAL").isNull());
        EXPECT_TRUE(cds.value("PREV_ATUAL").isNull());
        EXPECT_TRUE(cds.value("ACUMULADO").isNull());
        EXPECT_TRUE(cds.value("RECEITA").isNull());
    }
    ASSERT_TRUE(cds.locate("SEQ", {rowset::Cell(60)}));
    EXPECT_EQ(cds.value("TITULO").asString(), "B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB");
    EXPECT_EQ(cds.value("QUADRO").asInteger(), 2);

    ASSERT_TRUE(cds.locate("SEQ;RECEITA", {rowset::Cell(4), rowset::Cell("11120111")}));
    EXPECT_EQ(cds.value("TITULO").asString(), "           11120111 - IPTU");
    ASSERT_TRUE(cds.locate("SEQ;RECEITA", {rowset::Cell(4), rowset::Cell("11130311")}));
    EXPECT_EQ(cds.value("TITULO").asString(), "           11130311 - ");  // no name

    // Rows come in section, line and code order.
    std::vector<std::pair<int, int>> chaves;
    for (cds.first(); !cds.eof(); cds.next())
        chaves.emplace_back(cds.value("QUADRO").asInteger(), cds.value("SEQ").asInteger());
    EXPECT_TRUE(std::is_sorted(chaves.begin(), chaves.end()));
    EXPECT_EQ(chaves.front(), std::make_pair(1, 1));
    EXPECT_EQ(chaves.back(), std::make_pair(2, 70));  // no state deductions: line 71 has no rows
}

TEST_F(Quadro1, DivisorMilArredondaCadaValor) {
    ctx.periodo.Divisor = 1000;
    TEnsinoQ1::GeraQuadro(ctx.novo(), cds);
    esperaValores(cds, 4, {0, 0, 1234.57}, "11130321");
    esperaValores(cds, 4, {1, 1.2, 0.65}, "11120111");
    esperaValores(cds, 21, {0, 0, 0.08}, "11120112");  // 75.50 / 1000 = 0.0755
    esperaValores(cds, 3, {1, 1.2, 1235.57});
}

TEST_F(Quadro1, SegundoCalculoReaproveitaCampos) {
    TEnsinoQ1::GeraQuadro(ctx.novo(), cds);
    const auto linhas = cds.recordCount();
    const auto campos = cds.fieldDefs().size();
    TEnsinoQ1::GeraQuadro(ctx.novo(), cds);
    EXPECT_EQ(cds.recordCount(), linhas);
    EXPECT_EQ(cds.fieldDefs().size(), campos);
    esperaValores(cds, 50, {4000, 4200, 1237993.39});
}

TEST_F(Quadro1, DataFimLimitaOsLancamentos) {
    ctx.periodo.DataFim = {2024, 4, 30};
    TEnsinoQ1::GeraQuadro(ctx.novo(), cds);
    esperaValores(cds, 4, {1000, 1200, 5650}, "11120111");
}

TEST(VerificaDiario, ComparaSoOsMeses) {
    fixtures::TempDatabase base;
    test::Contextos ctx{base.connection()};
    // Empty ledger: the message carries two empty dates.
    try {
        statements::VerificaDiario(base.connection(), {2024, 3, 31});
        FAIL() << "diário vazio deveria falhar";
    } catch (const core::ErroUsuario& e) {
        EXPECT_STREQ(e.what(),
                     "O diário só foi lançado até a data de . Modifique a data final até ");
    }
    fixtures::insertLancamentos(base.connection(),
                                {{"621210101", "11120111", "0", "1.00", {2024, 3, 2}}});
    EXPECT_NO_THROW(statements::VerificaDiario(base.connection(), {2024, 3, 15}));
    EXPECT_NO_THROW(statements::VerificaDiario(base.connection(), {2024, 2, 29}));
    try {
        statements::VerificaDiario(base.connection(), {2024, 4, 30});
        FAIL() << "abril com o diário em março deveria falhar";
    } catch (const core::ErroUsuario& e) {
        EXPECT_STREQ(e.what(),
                     "O diário só foi lançado até a data de 02/03/2024. "
                     "Modifique a data final até 02/03/2024");
    }
}

TEST(PreparaCodigosReceita, RefazOCodigoNumericoEJuntaOsNomes) {
    fixtures::TempDatabase base;
    test::Contextos ctx{base.connection()};
    registraReceitas(base, {{"1112.50.01.00", "", "ISS"},         // the short form: 10 digits
                            {"1112.01.11.00.00", "X", "IPTU"}});  // ledger code 11120111 + "0000"
    fixtures::insertLancamentos(base.connection(),
                                {{"621210101", "11120111", "0", "1.00", {2024, 3, 2}}});
    statements::PedidoQuadro pedido{"1", 2024, {2024, 1, 1}, {2024, 3, 31}, 1};
    const auto r = statements::executaQuadro(base.connection(), pedido);

    db::Transaction tr = base.connection().begin();
    db::Statement st(tr, "SELECT CODRE, CODRENUMERO FROM RECTAB ORDER BY CODRE");
    st.execute();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st[1].asText(), "111201110000");
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st[1].asText(), "1112500100");
    tr.commit();

    auto& cds = *r.conjuntos.front().dados;
    ASSERT_TRUE(cds.locate("SEQ;RECEITA", {rowset::Cell(4), rowset::Cell("11120111")}));
    EXPECT_EQ(cds.value("TITULO").asString(), "           11120111 - IPTU");
}

// The digits of the separated code, whatever its separators, at most 13.
TEST(PreparaCodigosReceita, SoOsDigitosDoCodigo) {
    const std::pair<const char*, const char*> casos[] = {
        {"1112.50.01.00", "1112500100"},           // the layout of four groups keeps its ten digits
        {"1112.01.11.00.00", "111201110000"},      // an eight-digit ledger code followed by 0000
        {"1711-51-00-00", "1711510000"},           // dashes
        {" 1722 01/01.00 ", "1722010100"},         // blanks, slashes, mixed
        {"1234.56.78.90.12.34", "1234567890123"},  // cut at 13
        {"--", ""},
    };
    for (const auto& [codre, numero] : casos)
        EXPECT_EQ(statements::CodigoNumericoReceita(codre), numero) << codre;
}

// Only the rows whose stored digits differ are written; a code registered twice (the same
// digits under two separators) names its amount once, with the first name in alphabetical
// order; an eight-digit ledger code finds the name of its dashed registration.
TEST(PreparaCodigosReceita, GravaSoOQueMudaEJuntaUmNomePorCodigo) {
    fixtures::TempDatabase base;
    registraReceitas(
        base, {{"1112.50.01.00", "1112500100", "ISS"},             // right already
               {"1711.51.01.00.00", "171151010000", "Zeta FPM"},   // right already
               {"1711-51-01-00-00", "1711-51-01-00", "Alfa FPM"},  // a dashed copy of it
               {"1721-50-01-00-00", "1721-50-01-00", "ICMS"},      // dashed: found by its digits
               {"1112.01.11.00.00", "", "IPTU"},
               {"1.7.1.4.50.0.1", "171450010000", "SALÁRIO-EDUCAÇÃO"}});  // padded: the same code
    fixtures::insertLancamentos(base.connection(), {{"621210101", "17115101", "0", "2500.00"},
                                                    {"621210101", "17215001", "0", "700.00"}});

    EXPECT_EQ(statements::PreparaCodigosReceita(base.connection(), 1), 3u);
    EXPECT_EQ(statements::PreparaCodigosReceita(base.connection(), 1),
              0u);  // nothing left to write
    {
        db::Transaction tr = base.connection().begin();
        db::Statement st(tr, "SELECT CODRE, CODRENUMERO FROM RECTAB ORDER BY CODRE");
        st.execute();
        std::vector<std::pair<std::string, std::string>> gravados;
        while (st.next()) gravados.emplace_back(st[0].asText(), st[1].asText());
        tr.commit();
        const std::vector<std::pair<std::string, std::string>> esperados = {
            {"1.7.1.4.50.0.1", "171450010000"},   {"1112.01.11.00.00", "111201110000"},
            {"1112.50.01.00", "1112500100"},      {"1711-51-01-00-00", "171151010000"},
            {"1711.51.01.00.00", "171151010000"}, {"1721-50-01-00-00", "172150010000"}};
        EXPECT_EQ(gravados, esperados);
    }

    statements::PedidoQuadro pedido{"1", 2024, {2024, 1, 1}, {2024, 1, 31}, 1};
    pedido.prepara = false;
    const auto r = statements::executaQuadro(base.connection(), pedido);
    auto& cds = *r.conjuntos.front().dados;
    cds.setFilter("RECEITA = '17115101'");
    cds.setFiltered(true);
    ASSERT_EQ(cds.visibleRows().size(), 1u);
    cds.setFiltered(false);
    ASSERT_TRUE(cds.locate("SEQ;RECEITA", {rowset::Cell(32), rowset::Cell("17115101")}));
    EXPECT_EQ(cds.value("TITULO").asString(), "           17115101 - Alfa FPM");
    EXPECT_DOUBLE_EQ(cds.value("ACUMULADO").asDouble(), 2500.0);
    ASSERT_TRUE(cds.locate("SEQ;RECEITA", {rowset::Cell(41), rowset::Cell("17215001")}));
    EXPECT_EQ(cds.value("TITULO").asString(), "           17215001 - ICMS");
}

// Quadro 2 joins the revenue names the same way.
TEST(PreparaCodigosReceita, Quadro2JuntaOsNomesDaMesmaForma) {
    EXPECT_NE(std::string(statements::kJuncoesDetalheQ2).find(statements::kJuncaoNomeReceita),
              std::string::npos);
}

}  // namespace
}  // namespace edumetra::statements
