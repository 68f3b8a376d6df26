// The panel's figures are the percentages Quadros 5, 6 and 8 print for the same period.

#include <gtest/gtest.h>

#include "DemoInsight.h"
#include "insight/PainelMinimos.h"
#include "statements/ExecucaoQuadro.h"
#include "support/Process.h"

namespace edumetra::insight {
namespace {

// LIQUIDADO_PER of the row of `conjunto` whose TITULO (or ORDEM, for the summary) is given.
std::optional<double> percentual(const statements::ResultadoQuadro& r, const std::string& conjunto,
                                 const std::string& titulo) {
    const auto& rs = *r.conjunto(conjunto);
    for (const auto& linha : rs.visibleRows())
        if (linha[rs.fieldIndex("TITULO")].asString() == titulo) {
            const auto& c = linha[rs.fieldIndex("LIQUIDADO_PER")];
            return c.isNull() ? std::nullopt : std::optional(c.asDouble());
        }
    ADD_FAILURE() << conjunto << ": " << titulo;
    return std::nullopt;
}

statements::ResultadoQuadro quadro(db::Connection& c, const std::string& entrada, int mes) {
    statements::PedidoQuadro p;
    p.entrada = entrada;
    p.exercicio = 2024;
    p.de = {2024, 1, 1};
    p.ate = {2024, mes, mes == 6 ? 30 : 31};
    return statements::executaQuadro(c, p);
}

// The figures the statements print, in panel order, for January to the month's end.
std::vector<std::optional<double>> impressos(db::Connection& c, int mes) {
    const auto q5 = quadro(c, "5", mes);
    const auto q8 = quadro(c, "8", mes);
    return {percentual(q8, "cdsQ9B", "Recursos Próprios - Ed. Básica"),
            percentual(q5, "cdsQ5C", "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - Exceto VAAR(mín. 70%)"),
            percentual(q5, "cdsQ5C", "TOTAL (mín. 90%)**"),
            percentual(q5, "cdsQ5D", "Complementação da União VAAT - Despesas de Capital"),
            percentual(q5, "cdsQ5E", "Complementação da União VAAT")};
}

class PainelEsquema : public ::testing::TestWithParam<schema::Variant> {};

TEST_P(PainelEsquema, FigurasSaoAsDosQuadros5E6) {
    db::Connection c = test::abreDemo(GetParam());
    const auto painel = insight::calculaPainel(c, 2024, nullptr);
    EXPECT_EQ(painel.mes, 12);
    EXPECT_FALSE(painel.perfilAnterior);
    ASSERT_EQ(painel.indicadores.size(), 5u);
    const auto dezembro = impressos(c, 12);
    const auto junho = impressos(c, 6);
    const double minimos[] = {25, 70, 90, 15, 50};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& ind = painel.indicadores[i];
        SCOPED_TRACE(ind.chave);
        EXPECT_EQ(ind.minimo, minimos[i]);
        ASSERT_TRUE(ind.percentual && dezembro[i]);
        EXPECT_NEAR(*ind.percentual, *dezembro[i], 1e-9);
        ASSERT_EQ(ind.mensal.size(), 12u);
        ASSERT_TRUE(ind.mensal[5] && junho[i]);
        EXPECT_NEAR(*ind.mensal[5], *junho[i], 1e-9);
        // A closed year: the projection is the figure itself, which decides.
        ASSERT_TRUE(ind.projecao);
        EXPECT_EQ(*ind.projecao, *ind.percentual);
        EXPECT_EQ(ind.situacao, *ind.percentual >= ind.minimo ? insight::Situacao::Cumprido
                                                              : insight::Situacao::NaoCumprido);
    }
}

TEST_P(PainelEsquema, ComandoPainelJson) {
    const auto r = fixtures::runCli(
        {"painel", "--ini", test::demoInsight(GetParam()).pasta.string(), "--formato", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out.rfind(
            "{\"exercicio\": 2024, \"mes\": 12, \"perfilAnterior\": false, \"explicacao\": \"", 0),
        0u)
        << r.out;
    for (const char* chave :
         {"ensino25", "profissionais70", "fundeb90", "vaatCapital15", "vaatInfantil50"})
        EXPECT_NE(r.out.find(std::string("{\"chave\": \"") + chave + "\""), std::string::npos)
            << chave;
    const auto erro = fixtures::runCli(
        {"painel", "--ini", test::demoInsight().pasta.string(), "--formato", "pdf"});
    EXPECT_EQ(erro.status, 1);
    EXPECT_NE(erro.err.find("Formato desconhecido: pdf (use texto ou json)."), std::string::npos)
        << erro.err;
}

INSTANTIATE_TEST_SUITE_P(Esquemas, PainelEsquema, ::testing::ValuesIn(test::kEsquemas),
                         [](const auto& info) { return test::nomeDoEsquema(info.param); });

}  // namespace
}  // namespace edumetra::insight
