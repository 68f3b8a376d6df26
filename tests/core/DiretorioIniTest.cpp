#include "core/DiretorioIni.h"

#include <gtest/gtest.h>

#include "core/Configuracao.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

using fixtures::readFile;
using fixtures::TempFolder;
using fixtures::writeFile;

// An installation in a scratch folder: program folder "programa/", APPDATA "appdata".
struct Instalacao {
    TempFolder raiz;
    Ambiente ambiente;

    explicit Instalacao(const std::string& nuvaIni) {
        ambiente.pastaPrograma = raiz.text() + "programa/";
        ambiente.appData = raiz.text() + "appdata";
        writeFile(raiz.path() / "programa" / "NUVA.INI", nuvaIni);
    }
    std::string pastaUsuario() const { return raiz.text() + "appdata/Zelorin/NUVA_8/"; }
};

TEST(DiretorioIni, WithoutTerminalServicesAnswersTheProgramFolderOrTheOverride) {
    Instalacao instalacao("[NUVA]\r\nTERMINAL_SERVICES=N\r\n");
    EXPECT_EQ(DiretorioIni("NUVA.INI", instalacao.ambiente), instalacao.ambiente.pastaPrograma);

    instalacao.ambiente.pastaIniDefinida = instalacao.raiz.text() + "outra";
    EXPECT_EQ(DiretorioIni("NUVA.INI", instalacao.ambiente), instalacao.raiz.text() + "outra/");
}

TEST(DiretorioIni, TerminalServicesFirstStartCopiesTheFileForTheUser) {
    Instalacao instalacao("[nuva]\r\nterminal_services = S \r\nAno=2024\r\n");
    const auto& ambiente = instalacao.ambiente;

    EXPECT_EQ(DiretorioIni("NUVA.INI", ambiente), instalacao.pastaUsuario());
    EXPECT_EQ(readFile(instalacao.pastaUsuario() + "NUVA.INI"),
              "[nuva]\r\nterminal_services = S \r\nAno=2024\r\n");
    EXPECT_EQ(AnoAtual(LerConfiguracao(ambiente)), "2024");

    // Later changes to the program folder's file no longer reach this user.
    writeFile(instalacao.raiz.path() / "programa" / "NUVA.INI",
              "[NUVA]\r\nTERMINAL_SERVICES=S\r\nAno=2025\r\n");
    EXPECT_EQ(DiretorioIni("NUVA.INI", ambiente), instalacao.pastaUsuario());
    EXPECT_EQ(AnoAtual(LerConfiguracao(ambiente)), "2024");
}

TEST(DiretorioIni, TerminalServicesFallsBackToTheProgramFolder) {
    Instalacao instalacao("[NUVA]\r\nTERMINAL_SERVICES=S\r\n");
    auto ambiente = instalacao.ambiente;

    // The file asked for is not in the program folder: nothing to copy.
    EXPECT_EQ(DiretorioIni("OUTRO.INI", ambiente), ambiente.pastaPrograma);
    // The per-user folder cannot be created (APPDATA is a file).
    writeFile(instalacao.raiz.path() / "arquivo", "x");
    ambiente.appData = instalacao.raiz.text() + "arquivo";
    EXPECT_EQ(DiretorioIni("NUVA.INI", ambiente), ambiente.pastaPrograma);
    // No APPDATA: no per-user folder.
    ambiente.appData = "  ";
    EXPECT_EQ(DiretorioIni("NUVA.INI", ambiente), ambiente.pastaPrograma);
}

TEST(DiretorioIni, LowerCaseTerminalServicesValueIsOff) {
    Instalacao instalacao("[NUVA]\r\nTERMINAL_SERVICES=s\r\n");
    EXPECT_EQ(DiretorioIni("NUVA.INI", instalacao.ambiente), instalacao.ambiente.pastaPrograma);
}

TEST(PastaPorUsuario, SeparatorAndDeveloperLevel) {
    struct Caso {
        const char* appData;
        const char* pastaPrograma;
        const char* userDomain;
        const char* dominioDesenvolvedor;
        const char* esperado;
    };
    const Caso casos[] = {
        {R"(C:\Users\ana\AppData\Roaming)", R"(C:\Prog\Nuva\Ensino\)", "PREF", "",
         R"(C:\Users\ana\AppData\Roaming\Zelorin\NUVA_8\)"},
        {"/home/ana/.config", "/opt/nuva/ensino/", "", "", "/home/ana/.config/Zelorin/NUVA_8/"},
        {"", R"(C:\Prog\Nuva\Ensino\)", "", "", ""},
        // Developer domain (empty USERDOMAIN never matches an empty setting).
        {R"(C:\AD)", R"(C:\Meus Programas\Nuva Sul\Ensino\)", " dev ", "DEV",
         R"(C:\AD\Zelorin\Nuva_Sul\NUVA_8\)"},
        {R"(C:\AD)", R"(C:\Meus Programas\Nuva Sul\Ensino\)", "PREF", "DEV",
         R"(C:\AD\Zelorin\NUVA_8\)"},
        {"/home/dev", "/opt/versao 8/ensino/", "DEV", "dev", "/home/dev/Zelorin/versao_8/NUVA_8/"},
        {R"(C:\AD)", R"(C:\)", "DEV", "DEV", R"(C:\AD\Zelorin\NUVA_8\)"},
    };
    for (const auto& caso : casos) {
        Ambiente ambiente;
        ambiente.appData = caso.appData;
        ambiente.pastaPrograma = caso.pastaPrograma;
        ambiente.userDomain = caso.userDomain;
        ambiente.dominioDesenvolvedor = caso.dominioDesenvolvedor;
        EXPECT_EQ(PastaPorUsuario(ambiente), caso.esperado)
            << caso.appData << " " << caso.pastaPrograma;
    }
}

int chamadasDoInstalador = 0;

TEST(DiretorioIni, InstallsTheErrorHandlerOnce) {
    Instalacao instalacao("");
    DefinirInstaladorTratadorErros([] { ++chamadasDoInstalador; });
    DiretorioIni("NUVA.INI", instalacao.ambiente);
    DiretorioIni("NUVA.INI", instalacao.ambiente);
    EXPECT_EQ(chamadasDoInstalador, 1);
}

}  // namespace
}  // namespace edumetra::core
