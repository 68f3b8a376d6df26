/*
 * Checks the opening balance, inflows, outflows and closing balance that TEnsinoQ4::GeraQuadro
 * derives from ledger entries. SetUp stores the lookup tables and the fixed entries of lancamentos
 * in a temporary database; the tests generate the row set and find rows by key. The fixture
 * entries and the expected rows in SaldosEntradasSaidasPorLinha depend on each other: a new entry
 * can change an amount there or the total row count. Section 1 holds cash, bank and investment
 * lines (SEQ 1 to 5), and section 2 holds balances by source (SEQ 6 and 7).
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Contextos.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro4.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using rowset::Cell;
using statements::TEnsinoQ4;

using Opcional = std::optional<std::string>;

// A ledger entry of Quadro 4: account, entry kind, amounts, entity and the optional bank
// account, application and source.
Lancamento mov(std::string balco, int ie, const char* debit, const char* credi, int ug = 1,
               Opcional conta = {}, Opcional vingrupo = {}, Opcional vincodigo = {},
               Opcional fongrupo = {}, db::Date datae = {2024, 2, 10}) {
    // The default date, 10 February 2024, lies inside the period set by SetUp. Optional fields
    // left empty stay absent, which lets the calculation take the application from the bank
    // account.
    return {.balco = std::move(balco),
            .debit = debit,
            .credi = credi,
            .datae = datae,
            .ie = ie,
            .ug = ug,
            .fongrupo = fongrupo,
            .vingrupo = vingrupo,
            .vincodigo = vincodigo,
            .conta = conta};
}

// An expected row, with conta used to find it in section 1 and fongrupo in section 2. The letters
// follow the sign of the balance: "D" for a positive one, "C" for zero or a negative one, in both
// sections.
struct Esperado {
    const char* caso;
    int seq;
    int ug;
    std::string conta, vingrupo, vincodigo, fongrupo;
    double saldoAnt, entradas, saidas, saldo;
    const char* tipoAnt;
    const char* tipo;
};

class Quadro4 : public ::testing::Test {
protected:
    void SetUp() override {
        db::Transaction tr = base.connection().begin();
        fixtures::insertEmpresa(tr, {.empresa = 1, .nome = "PREFEITURA", .adm = "D"});
        fixtures::insertEmpresa(tr, {.empresa = 2, .nome = "AUTARQUIA DE ENSINO", .adm = "I"});
        fixtures::insertVinculo(tr, "220", "000", "EDUCAÇÃO");
        fixtures::insertVinculo(tr, "261", "000", "FUNDEB");
        fixtures::insertFonte(tr, "01", "TESOURO");
        fixtures::insertFonte(tr, "92", "FUNDEB EXERC. ANTERIORES");
        fixtures::insertContaBancaria(tr, {.conta = "10", .vingrupo = "220", .vincodigo = "000"});
        fixtures::insertContaBancaria(tr, {.conta = "11", .vingrupo = "220", .vincodigo = "000"});
        // Accounts 20 and 30 carry applications that have no description inserted above. Their
        // rows are still expected, so a missing description must not drop a row.
        fixtures::insertContaBancaria(tr, {.conta = "20", .vingrupo = "200", .vincodigo = "003"});
        fixtures::insertContaBancaria(tr, {.conta = "30", .vingrupo = "210", .vincodigo = "000"});
        for (const auto& l : lancamentos()) fixtures::insertLancamento(tr, l);
        tr.commit();
        ctx.periodo.DataFim = {2024, 3, 31};
        ctx.periodo.Divisor = 1;
    }

    // Amounts differ widely on purpose of telling entries apart: values such as 999, 888, 9999 and
    // 777 belong to entries that must be left out, and would show plainly in a sum.
    static std::vector<Lancamento> lancamentos() {
        return {
            // Cash: an opening balance without movement; application 200/003 of the account.
            mov("111110100", 1, "500", "0", 1, {}, "220", "000"),
            mov("111110100", 10, "70", "0", 1, "20"),
            // Banks: kinds 2 and 3 open the year in this section; late and kind-33 entries out.
            mov("111110200", 2, "40", "0", 1, "10"),
            mov("111110200", 3, "60", "0", 1, "10"),
            mov("111110200", 4, "0", "30", 1, "10"),
            mov("111110200", 33, "999", "0", 1, "10"),
            mov("111110200", 10, "888", "0", 1, "10", {}, {}, {}, {2024, 4, 10}),
            // Movement without opening; the same account in another entity, ending negative.
            mov("111110200", 10, "300", "0", 1, "11"),
            mov("111110200", 20, "0", "100", 1, "11"),
            mov("111110200", 1, "80", "0", 2, "10"),
            mov("111110200", 10, "0", "100", 2, "10"),
            // Bank account of application 200/003 left out; group 200 without a code kept.
            mov("111110200", 1, "1000", "0", 1, "20"),
            mov("111110200", 10, "5", "0", 1, "20"),
            mov("111110200", 10, "15", "0", 1, {}, "200"),
            mov("111110200", 10, "9999", "0", 1, {}, "110", "000"),
            // Investments: a zero closing balance, 200/003 counted, a four-character code.
            mov("111115002", 1, "250", "0", 1, "30"),
            mov("111115002", 10, "0", "250", 1, "30"),
            mov("111115003", 10, "45", "0", 1, "20"),
            mov("111115099", 1, "10", "0", 1, {}, "220", "0031"),
            mov("111115099", 10, "5", "0", 1, {}, "220", "0031"),
            // Sources of the year: kind 1 opens, kinds 2 and 3 move; 82113 counted.
            mov("821110100", 1, "0", "1000", 1, {}, "220", "000", "01"),
            mov("821110100", 2, "0", "40", 1, {}, "220", "000", "01"),
            mov("821110100", 3, "15", "0", 1, {}, "220", "000", "01"),
            mov("821110100", 33, "0", "777", 1, {}, "220", "000", "01"),
            mov("821130100", 10, "0", "5", 1, {}, "220", "000", "01"),
            mov("821110100", 1, "0", "123", 1, {}, "220", "000", "06"),
            // Sources of earlier years.
            mov("821110200", 1, "0", "350", 2, {}, "261", "000", "92"),
            mov("821110200", 10, "300", "0", 2, {}, "261", "000", "92"),
            mov("821110200", 1, "0", "456", 2, {}, "261", "000", "01"),
        };
    }

    bool localiza(const Esperado& e) {
        // The key changes with the section because FONGRUPO is null in section 1 rows, while
        // section 2 rows are told apart by source and not by bank account.
        if (e.seq <= 5)
            return cds.locate(
                "SEQ;UG;CONTA;VINGRUPO;VINCODIGO",
                {Cell(e.seq), Cell(e.ug), Cell(e.conta), Cell(e.vingrupo), Cell(e.vincodigo)});
        return cds.locate(
            "SEQ;UG;FONGRUPO;VINGRUPO;VINCODIGO",
            {Cell(e.seq), Cell(e.ug), Cell(e.fongrupo), Cell(e.vingrupo), Cell(e.vincodigo)});
    }

    fixtures::TempDatabase base;
    test::Contextos ctx{base.connection()};
    rowset::RowSet cds{"cdsQ4"};
};

TEST_F(Quadro4, SaldosEntradasSaidasPorLinha) {
    TEnsinoQ4::GeraQuadro(ctx.novo(), cds);

    // Closing balance is opening plus inflows minus outflows. Account 10 of entity 1 opens with 40
    // + 60 = 100 from kinds 2 and 3, pays out 30 and closes at 70. In section 2 the same kinds are
    // movement and credits are the inflows: 1000 + (40 + 5) - 15 = 1030.
    const std::vector<Esperado> esperados = {
        {"abertura sem movimento", 1, 1, "", "220", "000", "", 500, 0, 0, 500, "D", "D"},
        {"200/003 no caixa", 1, 1, "20", "200", "003", "", 0, 70, 0, 70, "C", "D"},
        {"IE 2 e 3 abrem a seção 1", 2, 1, "10", "220", "000", "", 100, 0, 30, 70, "D", "D"},
        {"movimento sem abertura", 2, 1, "11", "220", "000", "", 0, 300, 100, 200, "C", "D"},
        {"mesma conta em outra entidade", 2, 2, "10", "220", "000", "", 80, 0, 100, -20, "D", "C"},
        {"grupo 200 sem código", 2, 1, "", "200", "000", "", 0, 15, 0, 15, "C", "D"},
        {"saldo zero", 3, 1, "30", "210", "000", "", 250, 0, 250, 0, "D", "C"},
        {"200/003 em aplicação", 4, 1, "20", "200", "003", "", 0, 45, 0, 45, "C", "D"},
        {"código de quatro caracteres", 5, 1, "", "220", "0031", "", 10, 5, 0, 15, "D", "D"},
        {"IE 2 e 3 movimentam a seção 2", 6, 1, "", "220", "000", "01", 1000, 45, 15, 1030, "D",
         "D"},
        {"exercícios anteriores", 7, 2, "", "261", "000", "92", 350, 0, 300, 50, "D", "D"},
    };
    for (const auto& e : esperados) {
        SCOPED_TRACE(e.caso);
        // A missing row ends the whole test here, since the checks below would read whatever row
        // the cursor was on.
        ASSERT_TRUE(localiza(e));
        EXPECT_EQ(cds.value("QUADRO").asInteger(), e.seq <= 5 ? 1 : 2);
        EXPECT_DOUBLE_EQ(cds.value("SALDO_ANT").asDouble(), e.saldoAnt);
        EXPECT_DOUBLE_EQ(cds.value("ENTRADAS").asDouble(), e.entradas);
        EXPECT_DOUBLE_EQ(cds.value("SAIDAS").asDouble(), e.saidas);
        EXPECT_DOUBLE_EQ(cds.value("SALDO").asDouble(), e.saldo);
        EXPECT_EQ(cds.value("TIPOANT").asString(), e.tipoAnt);
        EXPECT_EQ(cds.value("TIPO").asString(), e.tipo);
    }
    // Nothing else: no 200/003 bank row, no late, kind-33, non-education or other-source row.
    EXPECT_EQ(cds.recordCount(), esperados.size());
    // Account 20 has bank entries of 1000 and 5, both under application 200/003. That application
    // is dropped from SEQ 2 only; the same account still has rows in SEQ 1 and SEQ 4.
    cds.setFilter("SEQ = 2 AND CONTA = '20'");
    cds.setFiltered(true);
    EXPECT_TRUE(cds.isEmpty());
}

TEST_F(Quadro4, ColunasDescritivasDasDuasSecoes) {
    TEnsinoQ4::GeraQuadro(ctx.novo(), cds);

    EXPECT_EQ(cds.indexFieldNames(), "UG;ADM;SEQ;FONGRUPO;GRUPO;TITULO;VINGRUPO;VINCODIGO");
    // UG leads the index, so the first row belongs to entity 1 and, within it, to the lowest SEQ.
    cds.first();
    EXPECT_EQ(cds.value("UG").asInteger(), 1);
    EXPECT_EQ(cds.value("SEQ").asInteger(), 1);

    // Account 10 has a bank row in both entities, so UG is needed in the key to reach the one of
    // entity 2.
    ASSERT_TRUE(cds.locate("SEQ;UG;CONTA", {Cell(2), Cell(2), Cell("10")}));
    EXPECT_EQ(cds.value("GRUPO").asString(), "DISPONIBILIDADES");
    EXPECT_EQ(cds.value("TITULO").asString(), "BANCOS");
    EXPECT_EQ(cds.value("NOMEEMPRESA").asString(), "AUTARQUIA DE ENSINO");
    EXPECT_EQ(cds.value("ADM").asString(), "I");
    EXPECT_EQ(cds.value("VINCODIGONOME").asString(), "EDUCAÇÃO");
    // SetUp gives no bank, branch or account name, so these three values are the ones the fixture
    // helper fills in.
    EXPECT_EQ(cds.value("BANCO").asString(), "001");
    EXPECT_EQ(cds.value("AGENCIA").asString(), "0001");
    EXPECT_EQ(cds.value("CONTANOME").asString(), "CONTA MOVIMENTO");
    EXPECT_TRUE(cds.value("FONGRUPO").isNull());
    EXPECT_TRUE(cds.value("FONGRUPODESC").isNull());

    ASSERT_TRUE(cds.locate("SEQ", {Cell(4)}));
    EXPECT_EQ(cds.value("GRUPO").asString(), "APLICAÇÕES FINANCEIRAS");
    EXPECT_EQ(cds.value("TITULO").asString(), "FUNDO DE APLICAÇÃO FINANCEIRA");

    ASSERT_TRUE(cds.locate("SEQ", {Cell(7)}));
    EXPECT_EQ(cds.value("GRUPO").asString(), "DE EXERCÍCIOS ANTERIORES");
    EXPECT_EQ(cds.value("TITULO").asString(), "");
    EXPECT_EQ(cds.value("FONGRUPODESC").asString(), "FUNDEB EXERC. ANTERIORES");
    EXPECT_EQ(cds.value("VINCODIGONOME").asString(), "FUNDEB");
    ASSERT_TRUE(cds.locate("SEQ", {Cell(6)}));
    EXPECT_EQ(cds.value("GRUPO").asString(), "DO EXERCÍCIO");
    EXPECT_EQ(cds.value("FONGRUPODESC").asString(), "TESOURO");
}

TEST_F(Quadro4, CalculoEmMilharesPelaListaDeQuadros) {
    {
        db::Transaction tr = base.connection().begin();
        // Account 111115004 shares SEQ 4 with 111115003, and bank account 11 keeps this row apart
        // from the account 20 row already there. The entries are committed before the calculation
        // runs.
        fixtures::insertLancamento(tr, mov("111115004", 1, "1234567.89", "0", 1, "11"));
        fixtures::insertLancamento(tr, mov("111115004", 10, "0", "0.40", 1, "11"));
        tr.commit();
    }
    statements::PedidoQuadro pedido{"4", 2024, {2024, 1, 1}, {2024, 3, 31}, 1000};
    statements::ResultadoQuadro r = test::calculaPedido(base.connection(), pedido);

    ASSERT_EQ(r.conjuntos.size(), 1u);
    EXPECT_EQ(r.conjuntos[0].nome, "cdsQ4");
    rowset::RowSet& q4 = *r.conjuntos[0].dados;
    ASSERT_TRUE(q4.locate("SEQ;CONTA", {Cell(4), Cell("11")}));
    // 1234567.89 / 1000 = 1234.56789, which rounds to 1234.57. The outflow of 0.40 becomes 0.0004
    // and rounds to 0, and the closing balance, 1234567.49 / 1000, also rounds to 1234.57.
    EXPECT_DOUBLE_EQ(q4.value("SALDO_ANT").asDouble(), 1234.57);
    EXPECT_DOUBLE_EQ(q4.value("SAIDAS").asDouble(), 0);
    EXPECT_DOUBLE_EQ(q4.value("SALDO").asDouble(), 1234.57);
    ASSERT_TRUE(q4.locate("SEQ;UG;CONTA", {Cell(2), Cell(1), Cell("11")}));
    // The fixture's own entries are scaled too: inflow 300 / 1000 = 0.3, and closing balance (300
    // - 100) / 1000 = 0.2.
    EXPECT_DOUBLE_EQ(q4.value("ENTRADAS").asDouble(), 0.3);
    EXPECT_DOUBLE_EQ(q4.value("SALDO").asDouble(), 0.2);
}

}  // namespace
}  // namespace edumetra::statements
