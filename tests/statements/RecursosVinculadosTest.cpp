// Earmarked resources by source and earmark (class TEnsinoQ7): receipts of Quadro 2, balances of
// Quadro 4 and expenditure of Quadro 3 merged by FONGRUPO;VINGRUPO;VINCODIGO.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Contextos.h"
#include "platform/rowset/RowSet.h"
#include "statements/UClasseEnsinoQuadro7.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using rowset::RowSet;
using statements::TEnsinoQ7;

struct Linha {
    std::string fonte, grupo, codigo;
    double arrecadado = 0, saldoAnt = 0, empenhado = 0, liquidado = 0, pago = 0, disponivel = 0;
    bool operator==(const Linha&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Linha& l) {
    return os << "{" << l.fonte << "/" << l.grupo << "/" << l.codigo << " arrec " << l.arrecadado
              << " ant " << l.saldoAnt << " emp " << l.empenhado << " liq " << l.liquidado
              << " pago " << l.pago << " disp " << l.disponivel << "}";
}

std::vector<Linha> linhas(RowSet& cds) {
    std::vector<Linha> out;
    for (cds.first(); !cds.eof(); cds.next()) {
        EXPECT_EQ(cds.value("QUADRO").asInteger(), 0);
        EXPECT_EQ(cds.value("SEQ").asInteger(), 1);
        EXPECT_EQ(cds.value("TITULO").asString(), "APLICAÇÃO");
        out.push_back({cds.value("FONGRUPO").asString(), cds.value("VINGRUPO").asString(),
                       cds.value("VINCODIGO").asString(), cds.value("ARRECADADO").asDouble(),
                       cds.value("SALDO_ANT").asDouble(), cds.value("EMPENHADO").asDouble(),
                       cds.value("LIQUIDADO").asDouble(), cds.value("PAGO").asDouble(),
                       cds.value("DISPONIVEL").asDouble()});
    }
    return out;
}

// Collection of an earmarked revenue (Quadro 2, line 1 or, for 1321, line 2).
Lancamento receita(std::string codre, const char* valor, std::string fonte, std::string grupo,
                   std::string codigo) {
    return {.balco = "621200000",
            .codre = std::move(codre),
            .credi = valor,
            .datae = {2024, 2, 10},
            .ie = 10,
            .fongrupo = std::move(fonte),
            .vingrupo = std::move(grupo),
            .vincodigo = std::move(codigo)};
}

// Paid expenditure of function 12, sub-function 361 (Quadro 3: committed, liquidated, paid).
Lancamento despesa(const char* valor, std::string fonte, std::string grupo, std::string codigo) {
    return {.balco = "622130400",
            .credi = valor,
            .datae = {2024, 2, 20},
            .ie = 10,
            .fongrupo = std::move(fonte),
            .vingrupo = std::move(grupo),
            .vincodigo = std::move(codigo),
            .cdfuncao = "12",
            .cdsubfuncao = "361",
            .cdcatec = "3.3.90.30.00"};
}

// Resource control of Quadro 4's section 2: the year's sources (line 6) as movement, earlier
// years' sources (line 7) as opening balance; the balance is the credit.
Lancamento controle(const char* valor, std::string fonte, std::string grupo, std::string codigo) {
    const bool anterior = fonte.starts_with("9");
    return {.balco = anterior ? "821110200" : "821110100",
            .credi = valor,
            .datae = {2024, 1, 2},
            .ie = anterior ? 1 : 10,
            .fongrupo = std::move(fonte),
            .vingrupo = std::move(grupo),
            .vincodigo = std::move(codigo)};
}

// Opening cash of an entity (Quadro 4's section 1, line "CAIXA"; no source group).
Lancamento caixa(const char* valor, int ug, std::string grupo, std::string codigo) {
    return {.balco = "111110100",
            .debit = valor,
            .datae = {2024, 1, 2},
            .ie = 1,
            .ug = ug,
            .vingrupo = std::move(grupo),
            .vincodigo = std::move(codigo)};
}

class Quadro7Vinculados : public ::testing::Test {
protected:
    void SetUp() override { ctx.periodo = {2024, {2024, 1, 1}, {2024, 3, 31}, 1}; }

    void lanca(const std::vector<Lancamento>& lancamentos) {
        fixtures::insertLancamentos(banco.connection(), lancamentos);
    }

    std::vector<Linha> gera() {
        TEnsinoQ7::GeraQuadro(ctx.novo(), cds);
        return linhas(cds);
    }

    fixtures::TempDatabase banco;
    test::Contextos ctx{banco.connection()};
    RowSet cds{"cdsQ7"};
};

TEST_F(Quadro7Vinculados, VariosCodigosDeUmVinculoSomamSoNaPrimeiraLinha) {
    lanca({
        receita("17149901", "200.00", "02", "220", "001"),
        receita("17145001", "1000.00", "02", "220", "001"),
        // Financial income stays out, even of an earmark with receipts.
        receita("13210011", "55.00", "02", "220", "001"),
        despesa("300.00", "02", "220", "001"),
        controle("500.00", "02", "220", "001"),
    });
    // Quadro 2's order: by revenue code within the earmark.
    EXPECT_EQ(gera(), (std::vector<Linha>{{"02", "220", "001", 1000, 0, 300, 300, 300, 500},
                                          {"02", "220", "001", 200, 0, 0, 0, 0, 0}}));
}

TEST_F(Quadro7Vinculados, ChavesSoDosSaldosOuDaDespesaTemLinhaPropria) {
    lanca({
        despesa("80.00", "05", "212", "000"),
        // Earlier-years balances: groups 91 to 98, never the receipts' 02 or 05.
        controle("400.00", "92", "220", "001"),
        controle("60.00", "91", "251", "000"),
        // Outside the balance condition (201) and outside the earmarked list (261).
        controle("33.00", "92", "201", "000"),
        despesa("44.00", "02", "261", "000"),
        // Cash of two entities with the same earmark: one row.
        caixa("70.00", 1, "230", "001"),
        caixa("30.00", 2, "230", "001"),
    });
    // Quadro 4's order (by entity, then line, then source) for the balances; the earlier-years
    // rows also carry their closing balance as available.
    EXPECT_EQ(gera(), (std::vector<Linha>{{"91", "251", "000", 0, 60, 0, 0, 0, 60},
                                          {"92", "220", "001", 0, 400, 0, 0, 0, 400},
                                          {"05", "212", "000", 0, 0, 80, 80, 80, 0},
                                          {"", "230", "001", 0, 0, 0, 0, 0, 100}}));
}

TEST_F(Quadro7Vinculados, SemLancamentosConjuntoVazioEMesmasDefinicoes) {
    EXPECT_TRUE(gera().empty());
    const auto definicoes = cds.fieldDefs();
    lanca({receita("17145001", "1234567.89", "05", "200", "001")});
    ctx.periodo.Divisor = 1000;
    EXPECT_EQ(gera(), (std::vector<Linha>{{"05", "200", "001", 1234.57, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(cds.fieldDefs().size(), definicoes.size());
}

}  // namespace
}  // namespace edumetra::statements
