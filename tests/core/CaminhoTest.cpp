#include "core/Configuracao.h"

#include <gtest/gtest.h>

#include "core/ErroConfiguracao.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

using fixtures::TempFolder;
using fixtures::writeFile;

TEST(Caminho, PathCodesInLocalAndServerMode) {
    struct Caso {
        const char* nuva;
        const char* codigo;
        const char* esperado;
    };
    const Caso casos[] = {
        // Local mode, Windows folder.
        {"[NUVA]\r\nCaminho_Base_Dados=C:\\NUVA_8\\\r\nAno=2024\r\n", "B", "C:\\NUVA_8\\ARQ2024\\"},
        {"[NUVA]\r\nCaminho_Base_Dados=C:\\NUVA_8\\\r\nAno=2024\r\n", "ba",
         "C:\\NUVA_8\\ARQ2023\\"},
        {"[NUVA]\r\nCaminho_Base_Dados=C:\\NUVA_8\\\r\nAno=2024\r\n", "d", "C:\\NUVA_8\\ARQ2024\\"},
        // Local mode, POSIX folder: slashes even without SO_Servidor.
        {"[NUVA]\nCaminho_Base_Dados=/srv/nuva/\nAno=2024\n", "B", "/srv/nuva/ARQ2024/"},
        {"[NUVA]\nCaminho_Base_Dados=/srv/nuva/\nAno=2024\n", "D", "/srv/nuva/ARQ2024/"},
        // Server mode with a Linux server.
        {"[NUVA]\nServidor=srv01\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\n"
         "Diretorio_Servidor=\\\\srv01\\nuva\\\nAno=2024\n",
         "B", "srv01:/dados/ARQ2024/"},
        {"[NUVA]\nServidor=srv01\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\n"
         "Diretorio_Servidor=\\\\srv01\\nuva\\\nAno=2024\n",
         "BA", "srv01:/dados/ARQ2023/"},
        // The data folder is a folder of this machine: its own separator closes it, so a file
        // put there (the signatures) is found.
        {"[NUVA]\nServidor=srv01\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\n"
         "Diretorio_Servidor=/mnt/nuva/\nAno=2024\n",
         "D", "/mnt/nuva/ARQ2024/"},
        {"[NUVA]\nServidor=srv01\nSO_Servidor=WINDOWS\nCaminho_Base_Dados=C:\\NUVA\\\n"
         "Diretorio_Servidor=/mnt/nuva/\nAno=2024\n",
         "D", "/mnt/nuva/ARQ2024/"},
        // "linux" in lower case is not "LINUX": back-slash.
        {"[NUVA]\nServidor=srv01\nSO_Servidor=linux\nCaminho_Base_Dados=/dados/\nAno=2024\n", "B",
         "srv01:/dados/ARQ2024\\"},
        // Server mode on Windows.
        {"[NUVA]\nServidor=srv01\nCaminho_Base_Dados=D:\\BASES\\\nAno=2024\n", "B",
         "srv01:D:\\BASES\\ARQ2024\\"},
        // Unknown code.
        {"[NUVA]\nCaminho_Base_Dados=C:\\NUVA_8\\\nAno=2024\n", "X", ""},
        // No configuration at all: every key takes its default.
        {"", "B", "ARQ\\"},
        {"", "D", "ARQ\\"},
    };
    for (const auto& caso : casos) {
        const auto nuva = IniFile::fromBytes("NUVA.INI", caso.nuva);
        EXPECT_EQ(Caminho(caso.codigo, nuva), caso.esperado) << caso.codigo << " de\n" << caso.nuva;
    }
}

TEST(Caminho, DatabasesOfTheCurrentAndPreviousYear) {
    TempFolder pasta;
    Ambiente ambiente;
    ambiente.pastaPrograma = pasta.text();
    writeFile(pasta.path() / "nuva.ini",
              "[NUVA]\r\nCaminho_Base_Dados=C:\\NUVA_8\\\r\nAno=2024\r\n");
    EXPECT_EQ(CaminhoBancoAtual(ambiente), "C:\\NUVA_8\\ARQ2024\\NUVA2024.FDB");
    EXPECT_EQ(CaminhoBancoAnterior(ambiente), "C:\\NUVA_8\\ARQ2023\\NUVA2023.FDB");

    writeFile(pasta.path() / "nuva.ini",
              "[NUVA]\nServidor=srv01\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\nAno=2024\n");
    EXPECT_EQ(CaminhoBancoAtual(ambiente), "srv01:/dados/ARQ2024/NUVA2024.FDB");
    EXPECT_EQ(Caminho("b", ambiente), "srv01:/dados/ARQ2024/");
}

TEST(Caminho, YearDefaultsAndInvalidYear) {
    const auto vazio = IniFile::fromBytes("NUVA.INI", "");
    EXPECT_EQ(AnoAtual(vazio), "2005");
    EXPECT_EQ(AnoAnterior(vazio), "2008");
    EXPECT_EQ(NomeBanco(AnoAtual(vazio)), "NUVA2005.FDB");
    // The path resolution has no default year: the previous year cannot be computed.
    EXPECT_THROW(Caminho("BA", vazio), ErroConfiguracao);

    const auto invalido = IniFile::fromBytes("NUVA.INI", "[NUVA]\nAno=20x4\n");
    EXPECT_EQ(Caminho("B", invalido), "ARQ20x4\\");
    EXPECT_THROW(AnoAnterior(invalido), ErroConfiguracao);
    EXPECT_THROW(Caminho("BA", invalido), ErroConfiguracao);
}

}  // namespace
}  // namespace edumetra::core
