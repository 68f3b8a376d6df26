/*
 * Checks TEnsinoQ3::GeraQuadro against a temporary database filled with ledger entries. A test
 * usually builds its entries with despesa, commits them through lanca, runs gera, then compares
 * the five amounts of a row with linha and espera. Entries must be in place before gera, because a
 * context reads one snapshot of the ledger. The shared row set cds also carries a cursor: linha
 * leaves it on the row it found, and the cds.value checks that follow read that row. Changes to
 * ctx.periodo, such as the divisor, are made before the context that should use them is created.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Contextos.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro3.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

using fixtures::Lancamento;
using statements::TEnsinoQ3;

// A missing row is told apart from a row of zeros by the std::optional that linha returns, not by
// these defaults.
struct Montantes {
    double inicial = 0, atualizado = 0, empenhado = 0, liquidado = 0, pago = 0;
};

// An expense entry of function 12 with its classification in the ledger itself, on budget
// line 1 (modality 90).
Lancamento despesa(std::string balco, const char* valor, std::string subfuncao,
                   std::string catec = "3.3.90.39.00", std::string vingrupo = "220") {
    Lancamento l;
    l.balco = std::move(balco);
    // Execution accounts (622..., 853...) grow by credit and appropriation accounts (522...) by
    // debit, so the prefix decides which side receives the amount. The test reads l.balco because
    // the parameter has already been moved from.
    const bool execucao = l.balco.starts_with("622") || l.balco.starts_with("853");
    (execucao ? l.credi : l.debit) = valor;
    l.fongrupo = "01";
    l.vingrupo = std::move(vingrupo);
    l.vincodigo = "000";
    l.cdfuncao = "12";
    l.cdsubfuncao = std::move(subfuncao);
    l.cdcatec = std::move(catec);
    // Ties the entry to the budget line inserted by SetUp. Tests of other modalities or of a
    // missing budget line overwrite or reset this field.
    l.fichaDes = 1;
    return l;
}

class Quadro3 : public ::testing::Test {
protected:
    void SetUp() override {
        // The closing date is inclusive for these tests: an entry dated 1 April is already outside
        // the period. Divisor 1 keeps amounts in plain units.
        ctx.periodo.DataFim = {2024, 3, 31};
        ctx.periodo.Divisor = 1;
        db::Transaction tr = banco.connection().begin();
        fixtures::insertSubfuncao(tr, "361", "ENSINO FUNDAMENTAL");
        fixtures::insertSubfuncao(tr, "365", "EDUCAÇÃO INFANTIL");
        fixtures::insertFonte(tr, "01", "TESOURO");
        fixtures::insertVinculo(tr, "220", "000", "ENSINO - PRÓPRIOS");
        fixtures::insertCategoria(tr, "3.3.90.39.00", "OUTROS SERVIÇOS DE TERCEIROS");
        fixtures::insertDotacao(tr, {.ficha = 1, .modalidade = 90});
        tr.commit();
    }

    void lanca(const std::vector<Lancamento>& lancamentos) {
        fixtures::insertLancamentos(banco.connection(), lancamentos);
    }

    // Takes a new context on each call, so entries added since the last run are seen; reusing a
    // context would repeat its earlier rows. Only "3" switches on the exclusions by category and
    // modality, so the empty default runs without them.
    void gera(const std::string& quadro = "") { TEnsinoQ3::GeraQuadro(ctx.novo(), cds, quadro); }

    std::optional<Montantes> linha(int quadro, const std::string& subfuncao,
                                   const std::string& catec = "3.3.90.39.00",
                                   const std::string& vingrupo = "220",
                                   const std::string& vincodigo = "000") {
        // FUNCAO and FONGRUPO are left out of the key because the rows expected in these tests
        // share function 12 and source 01. An entry that should be absent under either field must
        // therefore be caught by its amount or by the record count.
        if (!cds.locate("QUADRO;SUBFUNCAO;VINGRUPO;VINCODIGO;CATEC",
                        {rowset::Cell(quadro), rowset::Cell(subfuncao), rowset::Cell(vingrupo),
                         rowset::Cell(vincodigo), rowset::Cell(catec)}))
            return std::nullopt;
        return Montantes{cds.value("INICIAL").asDouble(), cds.value("ATUALIZADO").asDouble(),
                         cds.value("EMPENHADO").asDouble(), cds.value("LIQUIDADO").asDouble(),
                         cds.value("PAGO").asDouble()};
    }

    // ASSERT_TRUE leaves only this helper when the row is missing, which prevents reading an empty
    // optional; the calling test carries on with its next check. The caso text identifies the
    // failing call.
    void espera(const std::optional<Montantes>& m, Montantes e, const std::string& caso) {
        ASSERT_TRUE(m.has_value()) << caso;
        EXPECT_DOUBLE_EQ(m->inicial, e.inicial) << caso;
        EXPECT_DOUBLE_EQ(m->atualizado, e.atualizado) << caso;
        EXPECT_DOUBLE_EQ(m->empenhado, e.empenhado) << caso;
        EXPECT_DOUBLE_EQ(m->liquidado, e.liquidado) << caso;
        EXPECT_DOUBLE_EQ(m->pago, e.pago) << caso;
    }

    // Declared before ctx, which is built from its connection; members are destroyed in reverse
    // order, so the database also outlives the contexts.
    fixtures::TempDatabase banco;
    test::Contextos ctx{banco.connection()};
    rowset::RowSet cds{"cdsQ3"};
};

// Appropriation and execution are summed separately and then joined on the full row key, so a key
// present on just one side must still give a row, with zeros on the other.
TEST_F(Quadro3, ColunasDeDotacaoEExecucaoSaoUnidasPelaChave) {
    lanca({despesa("522110100", "1000.00", "361"),  // initial appropriation
           despesa("522120101", "250.00", "361"),   // supplementary credit: updated only
           despesa("522130100", "999.00", "361"),   // 52213...: not an updated appropriation
           despesa("622130100", "300.00", "361"),   // committed
           despesa("622130300", "200.00", "361"),   // liquidated (and committed)
           despesa("622130400", "100.00", "361"),   // paid (and liquidated and committed)
           despesa("853240000", "10.00", "361"),    // paid, of earlier years
           // Execution without appropriation; appropriation without execution.
           despesa("622130100", "70.00", "365"),
           despesa("522110100", "500.00", "361", "3.3.90.39.00", "110")});
    gera("3");

    // Each later stage of spending also counts in the earlier ones: committed is 300 + 200 + 100 +
    // 10 = 610, liquidated 200 + 100 + 10 = 310 and paid 100 + 10 = 110. Updated appropriation is
    // 1000 + 250 = 1250, so the 999.00 stays out.
    espera(linha(1, "361"), {1000, 1250, 610, 310, 110}, "linha completa");
    espera(linha(1, "365"), {0, 0, 70, 0, 0}, "execução sem dotação");
    // The application condition holds for the execution columns only.
    espera(linha(1, "361", "3.3.90.39.00", "110"), {500, 500, 0, 0, 0}, "dotação sem execução");

    // Moves the cursor back to the complete row, since the last espera left it on the application
    // 110 row.
    ASSERT_TRUE(linha(1, "361"));
    EXPECT_EQ(cds.value("FUNCAO").asString(), "12");
    EXPECT_EQ(cds.value("SEQ").asInteger(), 1);
    EXPECT_EQ(cds.value("FUNCAONOME").asString(), "ENSINO FUNDAMENTAL");
    EXPECT_EQ(cds.value("FONGRUPODESC").asString(), "TESOURO");
    EXPECT_EQ(cds.value("VINCODIGONOME").asString(), "ENSINO - PRÓPRIOS");
    EXPECT_EQ(cds.value("NOME").asString(), "OUTROS SERVIÇOS DE TERCEIROS");
    EXPECT_EQ(cds.value("TITULO").asString(),
              "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO");
    EXPECT_EQ(cds.recordCount(), 3u);
    EXPECT_EQ(cds.indexFieldNames(), "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC");
}

TEST_F(Quadro3, SubfuncoesTipicasEAtipicas) {
    struct Caso {
        const char* subfuncao;
        int quadro;  // 0: in neither section
    };
    // The values sit on the edges of each section: 361 to 368 belong to section 1, with 360 and
    // 369 just outside. Section 2 is not one continuous range, as 122 and 128 belong to it and 123
    // does not.
    const std::vector<Caso> casos = {{"360", 0}, {"361", 1}, {"368", 1}, {"369", 0},
                                     {"122", 2}, {"128", 2}, {"306", 2}, {"123", 0}};
    std::vector<Lancamento> lancamentos;
    for (const auto& c : casos) lancamentos.push_back(despesa("622130100", "40.00", c.subfuncao));
    // Shares subfunction 122 with a valid entry. If the function were ignored, that row would show
    // 80 instead of 40.
    Lancamento outraFuncao = despesa("622130100", "40.00", "122");
    outraFuncao.cdfuncao = "04";
    lancamentos.push_back(outraFuncao);
    lanca(lancamentos);
    gera();

    // Both sections are searched for each subfunction, so a row placed in the wrong section, or in
    // both, fails as well as a missing one.
    for (const auto& c : casos) {
        for (int quadro : {1, 2}) {
            const auto m = linha(quadro, c.subfuncao);
            EXPECT_EQ(m.has_value(), quadro == c.quadro) << c.subfuncao << " na seção " << quadro;
            if (m) {
                EXPECT_DOUBLE_EQ(m->empenhado, 40) << c.subfuncao;  // not the function 04 entry
            }
        }
    }
    // Searches again because the loop ended on subfunction 123, which has no row to read from.
    ASSERT_TRUE(linha(2, "306"));
    EXPECT_EQ(cds.value("SEQ").asInteger(), 3);
    EXPECT_EQ(cds.value("TITULO").asString(),
              "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO");
}

TEST_F(Quadro3, IEDataAplicacaoEVinculoAusente) {
    auto comIE = [](const char* balco, const char* valor, int ie) {
        Lancamento l = despesa(balco, valor, "361");
        l.ie = ie;
        return l;
    };
    // Dated one day after the period closes; its large amount would stand out in the 135 expected
    // below.
    Lancamento posterior = despesa("622130100", "5000.00", "361");
    posterior.datae = {2024, 4, 1};
    // No application group nor code: an appropriation row "000"/"000".
    Lancamento semVinculo = despesa("522110100", "80.00", "361");
    semVinculo.vingrupo.reset();
    semVinculo.vincodigo.reset();
    // Application group 220 without a code merges with the explicit "000".
    Lancamento semCodigo = despesa("622130100", "15.00", "361");
    semCodigo.vincodigo.reset();
    lanca({comIE("622130100", "100.00", 33), comIE("622130100", "20.00", 40),
           comIE("622130100", "7000.00", 34), comIE("522110100", "7000.00", 34), posterior,
           semVinculo, semCodigo, despesa("622130100", "1.00", "361", "3.3.90.39.00", "312"),
           despesa("622130100", "2.00", "361", "3.3.90.39.00", "801"),
           despesa("622130100", "4.00", "361", "3.3.90.39.00", "300")});
    gera("3");

    // 100 (kind 33) + 20 (kind 40) + 15 (entry without a code) = 135. The two 7000.00 entries of
    // kind 34 show that this kind is dropped from appropriation as well as from execution.
    espera(linha(1, "361"), {0, 0, 135, 0, 0}, "IE 33 e 40 contam, 34 não");
    EXPECT_EQ(cds.value("VINCODIGONOME").asString(), "ENSINO - PRÓPRIOS");
    espera(linha(1, "361", "3.3.90.39.00", "000", "000"), {80, 80, 0, 0, 0}, "sem vínculo");
    espera(linha(1, "361", "3.3.90.39.00", "312"), {0, 0, 1, 0, 0}, "grupo 312");
    espera(linha(1, "361", "3.3.90.39.00", "801"), {0, 0, 2, 0, 0}, "grupo 801");
    EXPECT_FALSE(linha(1, "361", "3.3.90.39.00", "300")) << "grupo 300 fora da aplicação";
    // The four rows are 220/000, 000/000, 312/000 and 801/000. Group 300 has execution only, so
    // failing the application condition leaves it no row at all.
    EXPECT_EQ(cds.recordCount(), 4u);
}

// When the ledger carries no classification, it is looked up elsewhere, and the order differs by
// field: the subfunction comes from the budget line before the commitment, the category from the
// commitment before the budget line.
TEST_F(Quadro3, ClassificacaoDaDotacaoEDoEmpenho) {
    {
        db::Transaction tr = banco.connection().begin();
        fixtures::insertDotacao(tr, {.ficha = 7,
                                     .funcao = "12",
                                     .subfuncao = "365",
                                     .catec = "3.1.90.11.00",
                                     .modalidade = 90});
        fixtures::insertEmpenho(
            tr, {.pkemp = 9, .catec = "3.3.90.30.00", .cfproAnt = "12.122.0001.2001"});
        fixtures::insertEmpenho(
            tr, {.pkemp = 10, .catecAnt = "4.4.90.52.00", .cfproAnt = "12.306.0001.2002"});
        tr.commit();
    }
    // Resetting makes the fields absent rather than empty, which is what sends the calculation to
    // the budget line or the commitment. Each caller then sets only the links its case needs.
    auto semClassificacao = [](const char* balco, const char* valor) {
        Lancamento l = despesa(balco, valor, "");
        l.cdfuncao.reset();
        l.cdsubfuncao.reset();
        l.cdcatec.reset();
        l.fichaDes.reset();
        return l;
    };
    Lancamento daDotacao = semClassificacao("522110100", "300.00");
    daDotacao.fichaDes = 7;
    Lancamento doEmpenho = semClassificacao("622130100", "40.00");
    doEmpenho.pkemp = 9;
    doEmpenho.fichaDes = 7;  // the ledger's budget line wins over the commitment's programme
    Lancamento doEmpenhoAnterior = semClassificacao("622130100", "50.00");
    doEmpenhoAnterior.pkemp = 10;
    lanca({daDotacao, doEmpenho, doEmpenhoAnterior});
    gera();

    espera(linha(1, "365", "3.1.90.11.00"), {300, 300, 0, 0, 0}, "classificação da dotação");
    // Category: the commitment's before the budget line's.
    espera(linha(1, "365", "3.3.90.30.00"), {0, 0, 40, 0, 0}, "categoria do empenho");
    // This entry has no budget line, so 12.306 in the commitment's previous-year programme gives
    // function 12 and subfunction 306, hence section 2, and the previous-year category gives
    // 4.4.90.52.00.
    espera(linha(2, "306", "4.4.90.52.00"), {0, 0, 50, 0, 0}, "programa do exercício anterior");
}

// Exclusions clear the execution columns but keep the appropriation, and they apply only when the
// requested statement is "3".
TEST_F(Quadro3, ExclusoesSoNoProprioQuadro) {
    {
        db::Transaction tr = banco.connection().begin();
        // Budget line number and modality are the same here, so a case's ficha also tells its
        // modality.
        for (int modalidade : {71, 73, 74, 90})
            fixtures::insertDotacao(tr, {.ficha = modalidade, .modalidade = modalidade});
        fixtures::insertDotacao(tr, {.ficha = 2});  // budget line without modality
        tr.commit();
    }
    struct Caso {
        const char* catec;
        std::optional<int> ficha;
        bool excluido;
    };
    // Each case has its own category so that it gets its own row. The first two differ only in the
    // last digits of the category, which shows that 3.3.90.47.12 is excluded by category and not
    // by modality 90.
    const std::vector<Caso> casos = {
        {"3.3.90.47.12", 90, true},
        {"3.3.90.47.13", 90, false},
        {"3.3.90.39.71", 71, true},
        {"3.3.90.39.73", 73, true},
        {"3.3.90.39.74", 74, true},
        {"3.3.90.39.90", 90, false},
        {"3.3.90.39.01", std::nullopt, true},  // no budget line: the modality is absent
        {"3.3.90.39.02", 2, true}};            // budget line without modality
    std::vector<Lancamento> lancamentos;
    for (const auto& c : casos) {
        // One appropriation and one payment are enough to fill the five columns, because a payment
        // also counts as committed and liquidated.
        for (const char* balco : {"522110100", "622130400"}) {
            Lancamento l = despesa(balco, "100.00", "361", c.catec);
            l.fichaDes = c.ficha;
            lancamentos.push_back(l);
        }
    }
    lanca(lancamentos);

    for (const std::string quadro : {"3", "", "5"}) {
        gera(quadro);
        for (const auto& c : casos) {
            const double execucao = quadro == "3" && c.excluido ? 0 : 100;
            espera(linha(1, "361", c.catec), {100, 100, execucao, execucao, execucao},
                   std::string(c.catec) + " com QUADRO '" + quadro + "'");
        }
        // The three runs write to the same row set, so a count of eight also shows that rows do
        // not pile up from run to run. Excluded cases keep their row, with execution at zero.
        EXPECT_EQ(cds.recordCount(), casos.size()) << "QUADRO '" << quadro << "'";
    }
}

// Goes through the statement request instead of calling GeraQuadro directly, so the unit comes
// from pedido and not from ctx.periodo.
TEST_F(Quadro3, CalculoDaListaEmMilharesReusaOsCampos) {
    lanca({despesa("522110100", "1234567.89", "361"), despesa("622130400", "2500.00", "122")});
    statements::PedidoQuadro pedido;
    pedido.entrada = "3";
    pedido.de = {2024, 1, 1};
    pedido.ate = {2024, 3, 31};
    pedido.unidade = 1000;
    auto r = test::calculaPedido(banco.connection(), pedido);

    ASSERT_EQ(r.conjuntos.size(), 1u);
    EXPECT_EQ(r.conjuntos[0].nome, "cdsQ3");
    // A reference into r, which must stay alive while q3 is used, including for the second run
    // below.
    rowset::RowSet& q3 = *r.conjuntos[0].dados;
    ASSERT_EQ(q3.recordCount(), 2u);
    // The index starts with QUADRO, so the section 1 row (361) comes first and the section 2 row
    // (122) second.
    q3.first();
    // 1234567.89 / 1000 = 1234.56789, rounded to two decimals.
    EXPECT_DOUBLE_EQ(q3.value("INICIAL").asDouble(), 1234.57);
    q3.next();
    EXPECT_DOUBLE_EQ(q3.value("PAGO").asDouble(), 2.5);

    // A second run into the same row set keeps its fields and starts from an empty table.
    TEnsinoQ3::GeraQuadro(ctx.novo(), q3, "");
    EXPECT_EQ(q3.fieldDefs().size(), 18u);
    // Still two rows; appending to the first run's rows would have given four.
    EXPECT_EQ(q3.recordCount(), 2u);
}

// Within one context a second run of the same statement copies the first run's rows, and
// every query reads one snapshot: a ledger change after the first query shows in neither a
// repeated run nor another mode. A new context sees it.
TEST_F(Quadro3, ContextoRepeteAPrimeiraExecucaoNoMesmoInstantaneo) {
    lanca({despesa("622130100", "300.00", "361")});
    // Kept by reference so that the next three runs share one context; gera would create a new one
    // each time.
    statements::ContextoCalculo& contexto = ctx.novo();
    TEnsinoQ3::GeraQuadro(contexto, cds, "");
    espera(linha(1, "361"), {0, 0, 300, 0, 0}, "primeira execução");
    lanca({despesa("622130100", "50.00", "361")});
    TEnsinoQ3::GeraQuadro(contexto, cds, "");
    espera(linha(1, "361"), {0, 0, 300, 0, 0}, "reusada no contexto");
    TEnsinoQ3::GeraQuadro(contexto, cds, "3");
    espera(linha(1, "361"), {0, 0, 300, 0, 0}, "outro modo, mesmo instantâneo");
    // Must come before gera, whose new context takes the divisor from ctx.periodo and sees both
    // entries: (300 + 50) / 1000 = 0.35.
    ctx.periodo.Divisor = 1000;
    gera();
    espera(linha(1, "361"), {0, 0, 0.35, 0, 0}, "novo contexto, em milhares");
}

}  // namespace
}  // namespace edumetra::statements
