#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "core/funcoes.h"

namespace edumetra::core {
namespace {

TEST(ZerosEsquerda, CompletaComZerosAteALargura) {
    struct Caso {
        const char* texto;
        int largura;
        const char* esperado;
    } casos[] = {
        {"12", 4, "0012"}, {"0012", 2, "12"},  {"12345", 4, "12345"}, {"0", 3, "000"},
        {" 7 ", 2, "07"},  {"-5", 4, "-0005"}, {"12", 0, "12"},
    };
    for (const auto& c : casos) EXPECT_EQ(ZerosEsquerda(c.texto, c.largura), c.esperado) << c.texto;
    for (const char* invalido : {"", "abc", "12a", "1.5"})
        EXPECT_THROW(ZerosEsquerda(invalido, 4), std::invalid_argument) << invalido;
}

TEST(SoNumeros, TiraTudoQueNaoEDigito) {
    EXPECT_EQ(SoNumeros("12.345-6/7"), "1234567");
    EXPECT_EQ(SoNumeros("CNPJ: 46.523.015/0001-35"), "46523015000135");
    EXPECT_EQ(SoNumeros("sem dígitos"), "");
    EXPECT_EQ(SoNumeros(""), "");
}

TEST(VersaoExe, QuatroNumerosDaVersaoDoPrograma) {
    EXPECT_TRUE(std::regex_match(VersaoExe(), std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << VersaoExe();
}

}  // namespace
}  // namespace edumetra::core
