#include "core/BancoExiste.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Credenciais.h"
#include "core/ErroConfiguracao.h"
#include "platform/db/Connection.h"
#include "support/ServidorMudo.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;
using fixtures::writeFile;

// An installation whose databases folder holds ARQ2024/NUVA2024.FDB, a real
// embedded database.
class BancoExisteTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ambiente.pastaPrograma = pasta.text();
        fs::create_directories(pasta.path() / "bases" / "ARQ2024");
        db::ConnectParams parametros;
        parametros.database = (pasta.path() / "bases" / "ARQ2024" / "NUVA2024.FDB").string();
        db::Connection::create(parametros).close();
    }
    void configurar(const std::string& ano) {
        writeFile(pasta.path() / "NUVA.INI",
                  "[NUVA]\nCaminho_Base_Dados=" + pasta.text() + "bases/\nAno=" + ano + "\n");
    }

    TempFolder pasta;
    Ambiente ambiente;
};

TEST_F(BancoExisteTeste, OpensTheDatabaseOfTheYearOrOfTheYearBefore) {
    configurar("2024");
    EXPECT_TRUE(BancoExiste("NUVA2024.FDB", "D", ambiente));
    EXPECT_TRUE(BancoExiste("NUVA2024.FDB", "d", ambiente));
    EXPECT_FALSE(BancoExiste("NUVA2023.FDB", "DA", ambiente));  // no ARQ2023 folder
    EXPECT_FALSE(BancoExiste("NUVA2024.FDB", "B", ambiente));   // not a test code

    configurar("2025");
    EXPECT_TRUE(BancoExiste("NUVA2024.FDB", "DA", ambiente));
    EXPECT_FALSE(BancoExiste("NUVA2025.FDB", "D", ambiente));
}

TEST_F(BancoExisteTeste, FalseForAFileThatIsNotADatabaseOrAnInvalidYear) {
    configurar("2024");
    writeFile(pasta.path() / "bases" / "ARQ2024" / "LIXO.FDB", "isto nao e um banco");
    EXPECT_FALSE(BancoExiste("LIXO.FDB", "D", ambiente));
    configurar("dois mil");
    EXPECT_FALSE(BancoExiste("NUVA2024.FDB", "DA", ambiente));
}

// What stopped the database is named with the path looked at, after the start-up text.
TEST_F(BancoExisteTeste, TellsThePathAndTheCauseOfADatabaseThatDoesNotOpen) {
    configurar("2024");
    writeFile(pasta.path() / "bases" / "ARQ2024" / "LIXO.FDB", "isto nao e um banco");
    fs::create_directories(pasta.path() / "bases" / "ARQ2024" / "PASTA.FDB");
    const std::string lugar = pasta.text() + "bases/ARQ2024/";
    const struct {
        const char* arquivo;
        const char* causa;
    } casos[] = {
        {"NUVA2099.FDB", "o arquivo não existe"},
        {"LIXO.FDB", "o arquivo não é uma base de dados Firebird"},
        {"PASTA.FDB", "o caminho não é um arquivo"},
    };
    for (const auto& caso : casos) {
        const auto diagnostico = VerificaBanco(caso.arquivo, "D", ambiente);
        EXPECT_FALSE(diagnostico.abre) << caso.arquivo;
        EXPECT_EQ(diagnostico.caminho, lugar + caso.arquivo);
        EXPECT_EQ(diagnostico.causa, caso.causa) << diagnostico.causa;
        EXPECT_EQ(
            MensagemBancoNaoEncontrado(diagnostico),
            "Base de Dados do sistema não encontrada !!! O Sistema será finalizado. Caminho: " +
                lugar + caso.arquivo + ". Causa: " + caso.causa + ".");
    }
    const auto aberto = VerificaBanco("NUVA2024.FDB", "D", ambiente);
    EXPECT_TRUE(aberto.abre);
    EXPECT_TRUE(aberto.causa.empty());
}

// A folder named with accents holds a database like any other (the client gets the UTF-8
// file name).
TEST_F(BancoExisteTeste, OpensADatabaseUnderAFolderWithAccents) {
    const auto acentuada = pasta.path() / "educação" / "ARQ2024";
    fs::create_directories(acentuada);
    fs::copy_file(pasta.path() / "bases" / "ARQ2024" / "NUVA2024.FDB", acentuada / "NUVA2024.FDB");
    writeFile(pasta.path() / "NUVA.INI",
              "[NUVA]\nCaminho_Base_Dados=" + pasta.text() + "educação/\nAno=2024\n");
    const auto diagnostico = VerificaBanco("NUVA2024.FDB", "D", ambiente);
    EXPECT_TRUE(diagnostico.abre) << diagnostico.causa;
}

TEST_F(BancoExisteTeste, UnsafeCredentialsFileIsReportedNotTakenForAMissingDatabase) {
    configurar("2024");
    writeFile(pasta.path() / "edumetra.credenciais", "usuario=SYSDBA\nsenha=x\n");
    fs::permissions(pasta.path() / "edumetra.credenciais",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_THROW(BancoExiste("NUVA2024.FDB", "D", ambiente), ErroConfiguracao);
}

// A server that accepts the connection and never answers: the configured wait ends the
// attempt, with a Portuguese cause naming the server; a wait that is not a number of seconds is
// refused by name.
TEST_F(BancoExisteTeste, ServidorQueNaoRespondeTerminaNoTempoConfigurado) {
    const fixtures::ServidorMudo mudo;
    const auto instala = [&](const std::string& tempo) {
        writeFile(pasta.path() / "NUVA.INI",
                  "[NUVA]\nServidor=" + mudo.servidor() +
                      "\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\nAno=2024\n"
                      "TempoConexao=" +
                      tempo + "\n");
    };
    ambiente.iscUser = "SYSDBA";
    ambiente.iscPassword = "qualquer";
    instala("1");
    const DiagnosticoBanco d = VerificaBanco("NUVA2024.FDB", "D", ambiente);
    EXPECT_FALSE(d.abre);
    EXPECT_EQ(d.caminho, mudo.servidor() + ":/dados/ARQ2024/NUVA2024.FDB");
    EXPECT_EQ(
        d.causa,
        "o servidor de banco de dados \"" + mudo.servidor() +
            "\" não respondeu em 1 segundo ou recusou a conexão (o tempo de espera é a chave "
            "TempoConexao da seção [NUVA] do NUVA.INI); verifique se o servidor está ligado e "
            "acessível e tente novamente");
    EXPECT_EQ(ParametrosConexao("x", ambiente).connectTimeout, 1);

    for (const char* invalido : {"0", "quinze", "99999"}) {
        instala(invalido);
        try {
            (void)ParametrosConexao("x", ambiente);
            ADD_FAILURE() << invalido;
        } catch (const ErroConfiguracao& e) {
            EXPECT_NE(std::string(e.what()).find("da chave TempoConexao da seção [NUVA]"),
                      std::string::npos)
                << e.what();
        }
    }
    instala("");
    EXPECT_EQ(ParametrosConexao("x", ambiente).connectTimeout, 15);
}

// On a database server the missing file is named as missing, not as a rights problem.
TEST_F(BancoExisteTeste, MissingFileOnTheServerIsReportedAsMissing) {
    const char* servidor = std::getenv("EDUMETRA_TEST_SERVER");
    const char* usuario = std::getenv("EDUMETRA_TEST_SERVER_USER");
    const char* senha = std::getenv("EDUMETRA_TEST_SERVER_PASSWORD");
    if (!servidor || !usuario || !senha) GTEST_SKIP() << "EDUMETRA_TEST_SERVER not set";
    writeFile(pasta.path() / "edumetra.credenciais",
              std::string("usuario=") + usuario + "\nsenha=" + senha + "\n");
    fs::permissions(pasta.path() / "edumetra.credenciais",
                    fs::perms::owner_read | fs::perms::owner_write);
    writeFile(pasta.path() / "NUVA.INI",
              std::string("[NUVA]\nServidor=") + servidor +
                  "\nSO_Servidor=LINUX\nCaminho_Base_Dados=" + pasta.text() + "bases/\nAno=2099\n");
    const auto diagnostico = VerificaBanco("NUVA2099.FDB", "D", ambiente);
    EXPECT_FALSE(diagnostico.abre);
    EXPECT_EQ(diagnostico.causa, "o arquivo não existe no servidor");
}

}  // namespace
}  // namespace edumetra::core
