#include "core/BaseDados.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "core/ErroUsuario.h"
#include "core/funcoes.h"
#include "db/Schema.h"
#include "support/Fixtures.h"
#include "support/Instalacao.h"

namespace edumetra::core {
namespace {

using test::Instalacao;

TEST(Tdm, AbreOBancoDoAnoDaInstalacao) {
    Instalacao inst;
    {
        auto tr = inst.banco.connection().begin();
        fixtures::insertCadcli(tr, {.clnt1 = "PREFEITURA DE ITU", .empresa = 7});
        tr.commit();
    }
    Tdm modulo(inst.ambiente);

    EXPECT_TRUE(modulo.Conexao().isOpen());
    EXPECT_EQ(std::filesystem::path(modulo.DataBase()), inst.banco.path());
    EXPECT_EQ(modulo.CADCLI().Empresa(), "7");
    EXPECT_EQ(modulo.CADCLI().GetDB(), -1);
    EXPECT_EQ(modulo.cdsCliente().value("CLNT1").asString(), "PREFEITURA DE ITU");
    EXPECT_TRUE(modulo.cdsLogo().active());
    EXPECT_TRUE(std::regex_match(modulo.CaptionForm(), std::regex(R"(\d+\.\d+\.\d+\.\d+)")));
    EXPECT_EQ(modulo.CaptionForm(), VersaoExe());
}

TEST(Tdm, BancoQueNaoAbreEncerraComAMensagemDoSistema) {
    Instalacao inst;
    const auto ini = inst.banco.folder() / "NUVA.INI";
    for (const char* conteudo :
         {"[NUVA]\r\nAno=2024\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/nao/existe/\r\n",
          "[NUVA]\r\nAno=2023\r\nSO_Servidor=LINUX\r\n"}) {
        std::ofstream(ini, std::ios::binary | std::ios::trunc) << conteudo;
        try {
            Tdm modulo(inst.ambiente);
            ADD_FAILURE() << "abriu com " << conteudo;
        } catch (const ErroBancoNaoEncontrado& e) {
            // The system's text, then the path looked at and the cause.
            const std::string texto = e.what();
            EXPECT_EQ(texto.rfind("Base de Dados do sistema não encontrada !!! O Sistema será "
                                  "finalizado. Caminho: ",
                                  0),
                      0u)
                << texto;
            EXPECT_NE(texto.find("Causa: o arquivo não existe."), std::string::npos) << texto;
        }
    }
    std::filesystem::remove(ini);
    EXPECT_THROW(Tdm{inst.ambiente}, ErroBancoNaoEncontrado);
}

TEST(Tdm, ConexaoAntSoExisteComOBancoDoAnoAnterior) {
    Instalacao inst;
    Tdm modulo(inst.ambiente);
    EXPECT_EQ(modulo.ConexaoAnt(), nullptr);

    const auto anterior = inst.banco.folder() / "ARQ2023" / "NUVA2023.FDB";
    std::filesystem::create_directories(anterior.parent_path());
    db::ConnectParams params;
    params.database = anterior.string();
    schema::createDatabase(params).close();

    db::Connection* conexao = modulo.ConexaoAnt();
    ASSERT_NE(conexao, nullptr);
    EXPECT_TRUE(conexao->isOpen());
    EXPECT_EQ(conexao->params().database, anterior.string());
    EXPECT_EQ(modulo.ConexaoAnt(), conexao);
}

// A partitioned database with the registration rows of partitions 1 and 3.
class TdmParticionado : public ::testing::Test {
protected:
    TdmParticionado() {
        auto tr = inst.banco.connection().begin();
        fixtures::setVersao(tr, 20000);
        fixtures::insertCadcli(tr, {.clnt1 = "PARTICAO UM", .empresa = 1, .db = 1});
        fixtures::insertCadcli(tr, {.clnt1 = "PARTICAO TRES", .empresa = 3, .db = 3});
        tr.commit();
    }
    Instalacao inst;
};

TEST_F(TdmParticionado, SessaoComParticaoTrabalhaNela) {
    Tdm modulo(inst.ambiente);
    modulo.assumeSessao({.codigo = "10", .login = "ana", .usuario = "ANA", .particao = "3"});

    EXPECT_EQ(modulo.getNUVA_Codigo(), "10");
    EXPECT_EQ(modulo.getNUVA_Login(), "ana");
    EXPECT_EQ(modulo.getNUVA_Usuario(), "ANA");
    EXPECT_EQ(modulo.CADCLI().GetDB(), 3);
    EXPECT_EQ(modulo.CADCLI().CLNT1(), "PARTICAO TRES");
    EXPECT_EQ(modulo.cdsCliente().value("CLNT1").asString(), "PARTICAO TRES");
}

TEST_F(TdmParticionado, ParticaoEmBrancoOuInvalidaFicaSemParticao) {
    Tdm modulo(inst.ambiente);
    modulo.assumeSessao({.usuario = "ANA", .particao = "  "});
    EXPECT_EQ(modulo.CADCLI().GetDB(), -1);
    EXPECT_EQ(modulo.CADCLI().FiltraDB("A", "WHERE"), "");

    try {
        modulo.assumeSessao({.codigo = "11", .login = "bia", .usuario = "BIA", .particao = "x"});
        ADD_FAILURE() << "partição inválida aceita";
    } catch (const ErroUsuario& e) {
        EXPECT_STREQ(e.what(), "Partição inválida recebida do sistema: x");
    }
    EXPECT_EQ(modulo.getNUVA_Usuario(), "BIA");
    EXPECT_EQ(modulo.getNUVA_Login(), "bia");
    EXPECT_EQ(modulo.CADCLI().GetDB(), -1);
}

}  // namespace
}  // namespace edumetra::core
