// [EDUMETRA] ConexoesParalelas: a whole number from 1 to 16 is taken as it is; anything else
// gives the default, the processor count up to 4.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/ConexoesParalelas.h"

namespace edumetra::core {
namespace {

TEST(ConexoesParalelas, ValorDaChaveOuOPadrao) {
    const int padrao = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    const struct {
        const char* texto;
        int esperado;
    } casos[] = {
        {"1", 1},       {"4", 4},       {"16", 16},      {"", padrao},     {"0", padrao},
        {"17", padrao}, {"-2", padrao}, {"2,5", padrao}, {"dois", padrao}, {"99999999999", padrao}};
    for (const auto& c : casos)
        EXPECT_EQ(core::ConexoesParalelas(std::string(c.texto)), c.esperado) << c.texto;
    EXPECT_GE(padrao, 1);
    EXPECT_LE(padrao, 4);
}

}  // namespace
}  // namespace edumetra::core
