#include "core/BancoExiste.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Credenciais.h"
#include "core/ErroConfiguracao.h"
#include "platform/db/Connection.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

namespace fs = std::filesystem;
using fixtures::writeFile;
using fixtures::TempFolder;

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

TEST_F(BancoExisteTeste, UnsafeCredentialsFileIsReportedNotTakenForAMissingDatabase) {
    configurar("2024");
    writeFile(pasta.path() / "edumetra.credenciais", "usuario=SYSDBA\nsenha=x\n");
    fs::permissions(pasta.path() / "edumetra.credenciais",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_THROW(BancoExiste("NUVA2024.FDB", "D", ambiente), ErroConfiguracao);
}

}  // namespace
}  // namespace edumetra::core
