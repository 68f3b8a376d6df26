#include <gtest/gtest.h>

#include "core/funcoes.h"

namespace edumetra::core {
namespace {

TEST(Round2, ArredondaOTextoDeDezoitoDigitos) {
    struct Caso {
        double valor, esperado;
    } casos[] = {
        {2.675, 2.67},  // binary 2.67499999999999982...
        {0.125, 0.13},  // half away from zero
        {-0.125, -0.13},
        {1000005.0 / 1000, 1000.01},  // binary 1000.00499999999999545..., 18 digits: 1000.005
        {1234567.89 / 1000, 1234.57},
        {99.995, 100.0},  // carry into the integer part
        {-99.995, -100.0},
        {0.0049999999, 0.0},
        {0.005, 0.01},
        {0.0, 0.0},
        {150.35, 150.35},
        {-1237993.39, -1237993.39},
        {123456789012.345, 123456789012.35},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(round2(c.valor), c.esperado) << c.valor;
}

TEST(UltimoDiaMes, MesesEAnosBissextos) {
    EXPECT_EQ(UltimoDiaMes(2024, 2), 29);
    EXPECT_EQ(UltimoDiaMes(2023, 2), 28);
    EXPECT_EQ(UltimoDiaMes(1900, 2), 28);
    EXPECT_EQ(UltimoDiaMes(2000, 2), 29);
    EXPECT_EQ(UltimoDiaMes(2024, 3), 31);
    EXPECT_EQ(UltimoDiaMes(2024, 6), 30);
    EXPECT_EQ(UltimoDiaMes(2024, 12), 31);
    EXPECT_TRUE(DataValida(2024, 2, 29));
    EXPECT_FALSE(DataValida(2023, 2, 29));
    EXPECT_FALSE(DataValida(2024, 13, 1));
    EXPECT_FALSE(DataValida(2024, 4, 31));
}

}  // namespace
}  // namespace edumetra::core
