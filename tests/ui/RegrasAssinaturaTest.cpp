#include "ui/RegrasAssinatura.h"

#include <gtest/gtest.h>

namespace edumetra::ui {
namespace {

TEST(RegrasAssinatura, CodigoDaEntradaENormalizacao) {
    const struct {
        const char* entrada;
        const char* codigo;
    } casos[] = {
        {"0 - CONSOLIDADO", "0"},
        {"7 - PREFEITURA", "7"},
        {"12 - CAMARA MUNICIPAL", "12"},
        {"123 - INSTITUTO DE PREVIDENCIA", "123"},
        {"4567 - FUNDACAO - CULTURA", "4567"},  // a name with " - " of its own
        {"07", "7"},
        {"0012", "12"},
        {"", "0"},
        {"ABC", "0"},
        {"1.234", "1234"},
        {"12345", "12345"},  // kept whole: never the code of another entity
    };
    for (const auto& caso : casos)
        EXPECT_EQ(codigoDaEntrada(caso.entrada), caso.codigo) << caso.entrada;
}

TEST(RegrasAssinatura, ColunasDeCadaPapel) {
    const struct {
        const char* papel;
        const char* nome;
        const char* cargo;
        const char* cpf;
    } casos[] = {
        {"AUTORIDADE", "NOME_AUTORID", "CARGO_AUTORID", "CPF_AUTORID"},
        {"CONTADOR", "NOME_CONT", "CARGO_CONTADOR", "CPF_CONT"},
        {"TESOUREIRO", "NOME_TESOU", "CARGO_TESOU", "CPF_TESOU"},
        {"AUTORIZADOR DE DESPESA", "NOME_ORDENA", "CARGO_ORDENA", "CPF_ORDENA"},
        {"SECRETÁRIO DE FINANÇAS", "NOME_FINAN", "CARGO_FINAN", "CPF_FINAN"},
    };
    for (const auto& caso : casos) {
        const auto colunas = colunasDoPapel(caso.papel);
        ASSERT_TRUE(colunas) << caso.papel;
        EXPECT_EQ(colunas->nome, caso.nome);
        EXPECT_EQ(colunas->cargo, caso.cargo);
        EXPECT_EQ(colunas->cpf, caso.cpf);
    }
    EXPECT_FALSE(colunasDoPapel(""));
    EXPECT_FALSE(colunasDoPapel("contador"));
    EXPECT_STREQ(kPapeisAssinatura[2], "CONTADOR");
}

TEST(RegrasAssinatura, CpfPelosDigitosVerificadores) {
    const struct {
        const char* cpf;
        bool aceito;
    } casos[] = {
        {"", true},
        {"   ", true},
        {"111.444.777-35", true},
        {"11144477735", true},
        {"123.456.789-09", true},
        {"12345", false},
        {"111.444.777-36", false},
        {"111.444.777-53", false},
        {"111.111.111-11", false},
        {"000.000.000-00", false},
        {"1114447773", false},
        {"111444777350", false},
        {"111.444.777/35", false},
        {"ABC.444.777-35", false},
    };
    for (const auto& caso : casos) EXPECT_EQ(cpfAceito(caso.cpf), caso.aceito) << caso.cpf;
}

}  // namespace
}  // namespace edumetra::ui
