#include "core/Credenciais.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ErroConfiguracao.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;
using fixtures::writeFile;

constexpr auto kSoDono = fs::perms::owner_read | fs::perms::owner_write;

struct Instalacao {
    TempFolder pasta;
    Ambiente ambiente;

    Instalacao() { ambiente.pastaPrograma = pasta.text(); }
    void credenciais(const std::string& conteudo, fs::perms permissoes) {
        const auto arquivo = pasta.path() / "edumetra.credenciais";
        writeFile(arquivo, conteudo);
        fs::permissions(arquivo, permissoes);
    }
};

TEST(Credenciais, ReadFromTheOwnerOnlyFile) {
    Instalacao instalacao;
    instalacao.credenciais("# credenciais do banco\r\n\r\n usuario = OPERADOR \r\nSENHA=s3=cr\r\n",
                           kSoDono);
    const auto credenciais = LerCredenciais(instalacao.ambiente);
    EXPECT_EQ(credenciais.usuario, "OPERADOR");
    EXPECT_EQ(credenciais.senha, "s3=cr");

    const auto parametros = ParametrosConexao("/dados/ARQ2024/NUVA2024.FDB", instalacao.ambiente);
    EXPECT_EQ(parametros.database, "/dados/ARQ2024/NUVA2024.FDB");
    EXPECT_EQ(parametros.user, "OPERADOR");
    EXPECT_EQ(parametros.password, "s3=cr");
    EXPECT_EQ(parametros.charset, "WIN1252");
}

TEST(Credenciais, EnvironmentWinsAndNothingMeansEmbedded) {
    Instalacao instalacao;
    EXPECT_EQ(LerCredenciais(instalacao.ambiente).usuario, "");
    EXPECT_EQ(LerCredenciais(instalacao.ambiente).senha, "");

    instalacao.credenciais("usuario=ARQUIVO\nsenha=x\n", kSoDono);
    instalacao.ambiente.iscUser = "AMBIENTE";
    instalacao.ambiente.iscPassword = "y";
    const auto credenciais = LerCredenciais(instalacao.ambiente);
    EXPECT_EQ(credenciais.usuario, "AMBIENTE");
    EXPECT_EQ(credenciais.senha, "y");
}

TEST(Credenciais, RefusesAFileOthersMayReadOrWriteWithoutShowingThePassword) {
    const struct {
        fs::perms permissoes;
        const char* motivo;
    } casos[] = {
        {kSoDono | fs::perms::group_read, "pode ser lido por outros usuários"},
        {kSoDono | fs::perms::others_read, "pode ser lido por outros usuários"},
        {kSoDono | fs::perms::others_write, "pode ser alterado por outros usuários"},
        {kSoDono | fs::perms::group_write, "pode ser alterado por outros usuários"},
    };
    for (const auto& caso : casos) {
        Instalacao instalacao;
        instalacao.credenciais("usuario=OPERADOR\nsenha=SEGREDO42\n", caso.permissoes);
        try {
            LerCredenciais(instalacao.ambiente);
            ADD_FAILURE() << "a file others may read or write was accepted: " << caso.motivo;
        } catch (const ErroConfiguracao& erro) {
            const std::string mensagem = erro.what();
            EXPECT_NE(mensagem.find(caso.motivo), std::string::npos) << mensagem;
            EXPECT_EQ(mensagem.find("SEGREDO42"), std::string::npos);
        }
    }
}

TEST(Credenciais, MalformedLineIsRefusedWithoutShowingIt) {
    Instalacao instalacao;
    instalacao.credenciais("usuario=OPERADOR\nSEGREDO42\n", kSoDono);
    try {
        LerCredenciais(instalacao.ambiente);
        ADD_FAILURE() << "a malformed line was accepted";
    } catch (const ErroConfiguracao& erro) {
        const std::string mensagem = erro.what();
        EXPECT_NE(mensagem.find("Linha 2"), std::string::npos) << mensagem;
        EXPECT_EQ(mensagem.find("SEGREDO42"), std::string::npos);
    }
}

}  // namespace
}  // namespace edumetra::core
