// Year-end projection of a minimum and the state it gives, on figures a person can follow.

#include <gtest/gtest.h>

#include "insight/ProjecaoAnual.h"

namespace edumetra::insight {
namespace {

using insight::Acumulado;
using insight::PerfilAnual;
using insight::Situacao;

// Last year: revenue 100 a month (1200 in the year, 300 by March); expenditure slow in the
// first quarter (20 a month, 60 by March) and 3240 in the year.
PerfilAnual perfilAnterior() {
    PerfilAnual p;
    for (int mes = 1; mes <= 12; ++mes)
        p.push_back({mes <= 3 ? 20.0 * mes : 60 + 353.3333333333333 * (mes - 3), 100.0 * mes});
    return p;
}

TEST(Projecao, PerfilDoAnoAnteriorOuLinear) {
    // This year by March: expenditure 50, revenue 400.
    const std::vector<Acumulado> meses = {{10, 120}, {30, 260}, {50, 400}};
    // Linear: both grow × 4, the percentage stays 50 / 400 = 12.5 %.
    EXPECT_NEAR(*insight::projetaPercentual(meses, nullptr), 12.5, 1e-9);
    // Profile: expenditure × 3240/60 = 54 → 2700; revenue × 1200/300 = 4 → 1600; 2700 / 1600 = 168.75 %.
    const auto perfil = perfilAnterior();
    ASSERT_NEAR(perfil.back().numerador, 3240, 1e-6);
    EXPECT_NEAR(*insight::projetaPercentual(meses, &perfil),
                50.0 * (3240.0 / 60) / (400.0 * 1200 / 300) * 100, 1e-9);
    EXPECT_NEAR(*insight::projetaPercentual(meses, &perfil), 168.75, 1e-9);
}

TEST(Projecao, SemBaseOuPerfilIncompleto) {
    EXPECT_FALSE(insight::projetaPercentual({{10, 0}}, nullptr));
    EXPECT_FALSE(insight::projetaPercentual({}, nullptr));
    // Last year's March amount 0: that amount is projected linearly (× 4).
    PerfilAnual perfil(12, Acumulado{0, 100});
    perfil.back() = {500, 1200};
    EXPECT_NEAR(*insight::projetaPercentual({{5, 50}, {10, 100}, {15, 150}}, &perfil),
                15.0 * 4 / (150.0 * 12) * 100, 1e-9);
    // A profile that is not twelve months long is not used.
    const PerfilAnual curto(3, Acumulado{1, 1});
    EXPECT_NEAR(*insight::projetaPercentual({{5, 50}}, &curto), 10, 1e-9);
}

// Quanto falta: the minimum's share of the projected base less what is applied, over the
// months left.
TEST(Projecao, QuantoFalta) {
    const std::vector<Acumulado> marco = {{10, 120}, {30, 260}, {50, 400}};  // base → 1600 (linear)
    const auto falta = insight::quantoFalta(marco, nullptr, 25);             // 400 − 50
    ASSERT_TRUE(falta && falta->ritmoMensal);
    EXPECT_NEAR(falta->valor, 350, 1e-9);
    EXPECT_NEAR(*falta->ritmoMensal, 350.0 / 9, 1e-9);
    // With last year's profile the base grows × 1200/300 = 4 as well: the same amount.
    const auto perfil = perfilAnterior();
    EXPECT_NEAR(insight::quantoFalta(marco, &perfil, 25)->valor, 350, 1e-9);
    // Reached already: nothing is missing, even if the projection would fall below.
    EXPECT_NEAR(insight::quantoFalta({{50, 100}}, nullptr, 25)->valor, 250,
                1e-9);  // 25 % of 1200, less 50
    EXPECT_EQ(insight::quantoFalta({{400, 100}}, nullptr, 25)->valor, 0);
    // A closed year: what is missing stays missing, with no month left for a pace.
    std::vector<Acumulado> ano(12, Acumulado{0, 0});
    ano.back() = {200, 1000};
    const auto fechado = insight::quantoFalta(ano, nullptr, 25);
    EXPECT_NEAR(fechado->valor, 50, 1e-9);
    EXPECT_FALSE(fechado->ritmoMensal);
    // No base: no minimum to reach.
    EXPECT_FALSE(insight::quantoFalta({{10, 0}}, nullptr, 25));
}

TEST(Projecao, Situacao) {
    struct Caso {
        std::optional<double> atual, projecao;
        int mes;
        Situacao esperada;
    };
    const Caso casos[] = {
        {26, 27, 6, Situacao::Cumprido},
        {20, 25, 6, Situacao::Cumprido},    // below now, on the way to the minimum
        {26, 24.99, 6, Situacao::EmRisco},  // the projection decides while the year is open
        {26, std::nullopt, 6, Situacao::EmRisco},
        {25, 10, 12, Situacao::Cumprido},  // a closed year: its figure decides
        {24.99, 30, 12, Situacao::NaoCumprido},
        {std::nullopt, std::nullopt, 12, Situacao::NaoCumprido},
    };
    for (const auto& c : casos)
        EXPECT_EQ(insight::situacao(c.atual, c.projecao, 25, c.mes), c.esperada)
            << (c.atual ? *c.atual : -1) << " " << (c.projecao ? *c.projecao : -1) << " " << c.mes;
}

}  // namespace
}  // namespace edumetra::insight
