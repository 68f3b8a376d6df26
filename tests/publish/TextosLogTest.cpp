// The change texts of an audit entry, without a database.

#include <gtest/gtest.h>

#include "audit/TextosLog.h"

namespace edumetra::audit {
namespace {

TEST(TextosLog, ValorDeCadaTipo) {
    struct Caso {
        TipoCampo tipo;
        std::optional<db::Value> valor;
        std::string texto;
    };
    const std::vector<Caso> casos{
        {TipoCampo::Decimal, db::Value(db::Decimal{12345, -1}), "1234.50"},
        {TipoCampo::Decimal, db::Value(1234.5), "1234.50"},
        {TipoCampo::Decimal, db::Value(db::Decimal{-5, -3}), "-0.01"},
        {TipoCampo::Inteiro, db::Value(42), "42"},
        {TipoCampo::Booleano, db::Value(true), "True"},
        {TipoCampo::Data, db::Value(db::Date{2024, 3, 5}), "05/03/2024"},
        {TipoCampo::DataHora, db::Value(db::Timestamp{{2024, 3, 5}, 14, 7, 9, 0}),
         "05/03/2024 14:07:09"},
        {TipoCampo::Texto, db::Value("D'Ávila"), "D'Ávila"},
        {TipoCampo::Blob, db::Value(db::Bytes{0x25, 0x50, 0x00}), "[binário: 3 bytes]"},
        {TipoCampo::Texto, db::Value(""), "Em branco"},
        {TipoCampo::Inteiro, db::Value(), "Em branco"},
        {TipoCampo::Texto, std::nullopt, "Em branco"},
        {TipoCampo::Outro, db::Value(1), ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(textoValorCampo(c.tipo, c.valor), c.texto) << c.texto;
}

TEST(TextosLog, ModificacaoDoExemploListaChaveAntigaECampoAlterado) {
    const std::vector<CampoChave> chave{{"ID"}};
    const RegistroAlteracao registro{{"ID", TipoCampo::Inteiro, db::Value(5), std::nullopt},
                                     {"NOME", TipoCampo::Texto, db::Value("Ana"), db::Value("Bia")},
                                     {"OBS", TipoCampo::Texto, db::Value("x"), std::nullopt},
                                     {"CIDADE", TipoCampo::Texto, db::Value("Rio"), db::Value("")}};
    EXPECT_EQ(textoChavePK(chave, registro, TipoAtualizacao::Modificado), "Old PK: ID=5");
    EXPECT_EQ(textoCamposRegistro(registro, TipoAtualizacao::Modificado),
              (std::vector<std::string>{"NOME -> Old=Ana -> New=Bia",
                                        "CIDADE -> Old=Rio -> New=Apagou"}));
}

TEST(TextosLog, InclusaoEExclusao) {
    const std::vector<CampoChave> chave{{"ID"}};
    const RegistroAlteracao novo{
        {"ID", TipoCampo::Inteiro, std::nullopt, db::Value(7)},
        {"NOME", TipoCampo::Texto, std::nullopt, db::Value("")},
        {"VALOR", TipoCampo::Decimal, std::nullopt, db::Value(db::Decimal{123450, -2})}};
    EXPECT_EQ(textoChavePK(chave, novo, TipoAtualizacao::Incluido), " -> New PK: ID=7");
    EXPECT_EQ(textoCamposRegistro(novo, TipoAtualizacao::Incluido),
              (std::vector<std::string>{"ID=7", "VALOR=1234.50"}));
    EXPECT_EQ(textoChaveUnica({{"COD"}}, novo, TipoAtualizacao::Incluido),
              " -> New UNQ_IXU: COD=-1");

    const RegistroAlteracao velho{{"ID", TipoCampo::Inteiro, db::Value(7), std::nullopt},
                                  {"NOME", TipoCampo::Texto, db::Value("Bia"), std::nullopt}};
    EXPECT_EQ(textoChavePK(chave, velho, TipoAtualizacao::Excluido), "Old PK: ID=7");
    EXPECT_EQ(textoCamposRegistro(velho, TipoAtualizacao::Excluido),
              (std::vector<std::string>{"ID=7", "NOME=Bia"}));
}

}  // namespace
}  // namespace edumetra::audit
