// Estimated ten-day transfer ("QUADRO 7", class TEnsinoQ8): revenue of Quadro 1's line 50,
// transfers to education, percentage and conclusion, values as printed texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Contextos.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro8.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using statements::TEnsinoQ1;
using statements::TEnsinoQ8;

// Both conclusions are expected in TITULO, not VALOR, and are compared byte for byte, so accents
// and spacing count.
const char* const kAtendeu = "REPASSE ATENDEU O INDICE DE 25%";
const char* const kNaoAtendeu = "REPASSE NÃO ATENDEU O INDICE DE 25%";

// The defaulted comparison covers all four columns, so one wrong text or number makes the whole
// line differ.
struct Linha {
    int quadro, seq;
    std::string titulo, valor;
    bool operator==(const Linha&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints readable lines instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Linha& l) {
    return os << "{" << l.quadro << ", " << l.seq << ", \"" << l.titulo << "\", \"" << l.valor
              << "\"}";
}

// Rows are taken in the set's own order, so comparing the vectors checks the sequence of lines
// too. The cursor is left at the end.
std::vector<Linha> linhas(rowset::RowSet& cds) {
    std::vector<Linha> out;
    for (cds.first(); !cds.eof(); cds.next())
        out.push_back({cds.value("QUADRO").asInteger(), cds.value("SEQ").asInteger(),
                       cds.value("TITULO").asString(), cds.value("VALOR").asString()});
    return out;
}

std::vector<Linha> esperado(const std::string& receita, const std::string& repasses,
                            const std::string& percentual, const char* conclusao) {
    // The percentage and the conclusion share SEQ 3, so SEQ alone does not identify a line. The
    // conclusion carries its text in TITULO and leaves VALOR empty.
    return {{0, 1, "Valor da Receita Arrecadada", receita},
            {0, 2, "VALOR DOS REPASSES", repasses},
            {0, 3, "PERCENTUAL DE REPASSE", percentual},
            {0, 3, conclusao, ""}};
}

// Tax collected in the period: counted in Quadro 1's line 4, hence in its line 50.
Lancamento imposto(const char* valor) {
    // The date lies inside the fixture's first-quarter period. The amount is a credit, so a
    // negative text gives negative revenue.
    return {
        .balco = "621210101", .codre = "11120111", .credi = valor, .datae = {2024, 2, 5}, .ie = 1};
}

// A transfer to education on a bank account, or on the entry's own application group.
Lancamento repasse(const char* credi, const char* debit = "0",
                   std::optional<std::string> conta = {},
                   std::optional<std::string> vingrupo = "220",
                   std::optional<std::string> fongrupo = "01", int ie = 10,
                   db::Date datae = {2024, 3, 10}, std::string balco = "899110201") {
    // The defaults describe an entry that counts: source group 01, application group 220, IE 10
    // and a date in March. A test changes only what it wants to probe. The amount counts as credit
    // minus debit.
    return {.balco = std::move(balco),
            .debit = debit,
            .credi = credi,
            .datae = datae,
            .ie = ie,
            .fongrupo = std::move(fongrupo),
            .vingrupo = std::move(vingrupo),
            .conta = std::move(conta)};
}

// GoogleTest builds a new fixture object for each test, so entries and accounts inserted by one
// test do not reach the next.
class RepasseDecendial : public ::testing::Test {
protected:
    // The last value is the Divisor: 1 prints the amounts in full, and a test may change it before
    // calling gera().
    void SetUp() override { ctx.periodo = {2024, {2024, 1, 1}, {2024, 3, 31}, 1}; }

    void lanca(const std::vector<Lancamento>& lancamentos) {
        fixtures::insertLancamentos(base.connection(), lancamentos);
    }

    // Each call uses a new row set and asks for the context again, so a test can change the
    // entries or the period and simply call it a second time.
    std::vector<Linha> gera() {
        rowset::RowSet cds("cdsQ8");
        TEnsinoQ8::GeraQuadro(ctx.novo(), cds);
        return linhas(cds);
    }

    // Must stay declared before ctx, which takes its connection: members are built in this order
    // and destroyed in reverse.
    fixtures::TempDatabase base;
    test::Contextos ctx{base.connection()};
};

TEST_F(RepasseDecendial, SoContamRepassesDaFonte01ComAplicacaoDoGrupo2) {
    {
        // The three accounts cover the cases of the group rule: one beginning with 2, one
        // beginning with 1 and one with no group, where the entry's own group decides.
        db::Transaction tr = base.connection().begin();
        fixtures::insertContaBancaria(tr, {.conta = "500", .vingrupo = "220", .vincodigo = "000"});
        fixtures::insertContaBancaria(tr, {.conta = "600", .vingrupo = "110", .vincodigo = "000"});
        fixtures::insertContaBancaria(tr, {.conta = "700"});
        tr.commit();
    }
    // Each rejected entry is worth 300.00, so wrongly counting a single one would raise the total
    // to 2910 and the percentage to 29.10.
    lanca({imposto("9000.00"), imposto("1000.00"),
           // counted: 2000 + 500 - 100 + 200 + 10 = 2610
           repasse("2000.00"),
           repasse("500.00", "0", "500", "100"),  // the account's group wins over the entry's
           repasse("0", "100.00"),                // a return lowers the transfers
           repasse("200.00", "0", "700", "210"),  // account without a group: the entry's
           repasse("10.00", "0", {}, "261", "01", 4, {2024, 3, 31}),
           // not counted
           repasse("300.00", "0", {}, "220", "02"),          // another source group
           repasse("300.00", "0", {}, "220", std::nullopt),  // no source group
           repasse("300.00", "0", "600", "220"),             // account's group begins with 1
           repasse("300.00", "0", {}, "110"),                // entry's group begins with 1
           repasse("300.00", "0", {}, std::nullopt),         // no group at all
           repasse("300.00", "0", {}, "220", "01", 3),       // IE 3
           repasse("300.00", "0", {}, "220", "01", 33),      // IE 33
           repasse("300.00", "0", {}, "220", "01", 10, {2024, 4, 1}),  // after the period
           repasse("300.00", "0", {}, "220", "01", 10, {2024, 3, 10},
                   "899110101")});  // other account

    // 2610 of 10000 is 26.10 %, above the index.
    EXPECT_EQ(gera(), esperado("10.000,00", "2.610,00", "26,10 %", kAtendeu));
}

TEST_F(RepasseDecendial, PercentualEConclusao) {
    struct Caso {
        const char* nome;
        std::vector<Lancamento> lancamentos;
        std::vector<Linha> linhas;
    };
    // Zero revenue prints 0,00 % instead of dividing. With both amounts negative, -300 / -1000
    // gives 30 %, yet the index is not met: the percentage alone does not decide the conclusion.
    const Caso casos[] = {
        {"sem repasses",
         {imposto("10000.00")},
         esperado("10.000,00", "0,00", "0,00 %", kNaoAtendeu)},
        {"sem receita", {repasse("500.00")}, esperado("0,00", "500,00", "0,00 %", kNaoAtendeu)},
        {"exatamente 25 %",
         {imposto("4000.00"), repasse("1000.00")},
         esperado("4.000,00", "1.000,00", "25,00 %", kAtendeu)},
        // 24.996 % rounds to 25.00 and meets the index; 24.994 % rounds to 24.99 and does not.
        {"arredonda para 25 %",
         {imposto("10000.00"), repasse("2499.60")},
         esperado("10.000,00", "2.499,60", "25,00 %", kAtendeu)},
        {"abaixo de 25 %",
         {imposto("10000.00"), repasse("2499.40")},
         esperado("10.000,00", "2.499,40", "24,99 %", kNaoAtendeu)},
        {"receita negativa",
         {imposto("-1000.00"), repasse("500.00")},
         esperado("-1.000,00", "500,00", "-50,00 %", kNaoAtendeu)},
        {"receita e repasses negativos",
         {imposto("-1000.00"), repasse("0", "300.00")},
         esperado("-1.000,00", "-300,00", "30,00 %", kNaoAtendeu)},
    };
    for (const Caso& caso : casos) {
        // Adds the case's name to a failure message, since all cases fail on the same line.
        SCOPED_TRACE(caso.nome);
        // The cases share one database. Without this the 10000.00 of the first case would still
        // count as revenue in the second, which expects none.
        base.execute("DELETE FROM CONDIA_TCE");
        lanca(caso.lancamentos);
        EXPECT_EQ(gera(), caso.linhas);
    }
}

TEST_F(RepasseDecendial, UnidadeMilDaOMesmoPercentual) {
    // The exact ratio is slightly under 25 %, as a quarter of the revenue is 308641.9725, and it
    // reaches 25.00 only by rounding.
    lanca({imposto("1234567.89"), repasse("308641.97")});
    EXPECT_EQ(gera(), esperado("1.234.567,89", "308.641,97", "25,00 %", kAtendeu));

    // Same entries, now in thousands: 1234567.89 becomes 1234.57 and 308641.97 becomes 308.64,
    // with percentage and conclusion unchanged.
    ctx.periodo.Divisor = 1000;
    EXPECT_EQ(gera(), esperado("1.234,57", "308,64", "25,00 %", kAtendeu));
}

TEST_F(RepasseDecendial, RotinaDaListaDevolveCdsQ8EmConjuntoReaproveitado) {
    lanca({imposto("8000.00"), repasse("1000.00")});
    // The list's entry "7" leads to class TEnsinoQ8, whose row set is named cdsQ8; the two numbers
    // differ by one.
    statements::PedidoQuadro pedido{
        .entrada = "7", .exercicio = 2024, .de = {2024, 1, 1}, .ate = {2024, 3, 31}, .unidade = 1};
    const statements::ResultadoQuadro r = test::calculaPedido(base.connection(), pedido);
    // Stops the test here if the count is wrong, because the lines below index the first element.
    ASSERT_EQ(r.conjuntos.size(), 1u);
    EXPECT_EQ(r.conjuntos[0].nome, "cdsQ8");
    // A reference to the result's own row set, not a copy, so the second run below refills this
    // very set.
    rowset::RowSet& cds = *r.conjuntos[0].dados;
    EXPECT_EQ(linhas(cds), esperado("8.000,00", "1.000,00", "12,50 %", kNaoAtendeu));

    // A row set with its fields already defined is reused: the second run replaces the lines.
    TEnsinoQ8::GeraQuadro(ctx.novo(), cds);
    // Four records and four fields, not eight of each: the rerun neither appends lines nor defines
    // the fields again.
    EXPECT_EQ(cds.recordCount(), 4u);
    EXPECT_EQ(cds.fieldDefs().size(), 4u);
    EXPECT_EQ(cds.fieldDefs()[3].size, 25);
}

}  // namespace
}  // namespace edumetra::statements
