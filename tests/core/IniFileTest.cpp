#include "core/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/ErroUsuario.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

namespace fs = std::filesystem;
using fixtures::readFile;
using fixtures::TempFolder;
using fixtures::writeFile;

TEST(IniFile, ReadsLikeTheWindowsProfileFunctions) {
    const auto ini = IniFile::fromBytes("NUVA.INI",
                                        "Solta=antes da primeira secao\n"
                                        "; comentario=nao e chave\n"
                                        "[ Nuva ]\n"
                                        "  ano =  2024  \t\n"
                                        "Servidor=\n"
                                        "ANO=1999\n"
                                        "linha sem igual\n"
                                        "[outra]\n"
                                        "Chave=valor=com=iguais\n");
    EXPECT_EQ(ini.read("NUVA", "Ano"), "2024");  // case-insensitive, trimmed, first wins
    EXPECT_EQ(ini.read("nuva", "ANO"), "2024");
    EXPECT_EQ(ini.find("NUVA", "Servidor"), std::optional<std::string>(""));
    EXPECT_EQ(ini.read("NUVA", "Servidor", "padrao"), "");  // present but empty: no default
    EXPECT_EQ(ini.read("NUVA", "Tipo", "TERMINAL"), "TERMINAL");
    EXPECT_EQ(ini.find("NUVA", "Solta"), std::nullopt);
    EXPECT_EQ(ini.find("NUVA", "; comentario"), std::nullopt);
    EXPECT_EQ(ini.read("OUTRA", "chave"), "valor=com=iguais");
    EXPECT_EQ(ini.find("NUVA", "Chave"), std::nullopt);
}

TEST(IniFile, MissingFileReadsEmptyAndSaveCreatesIt) {
    TempFolder pasta;
    const auto arquivo = pasta.path() / "NUVA.INI";
    auto ini = IniFile::load(arquivo);
    EXPECT_EQ(ini.read("NUVA", "TERMINAL_SERVICES", "N"), "N");
    ini.write("EDUMETRA", "QUADRO2", "C");
    ini.save();
    EXPECT_EQ(readFile(arquivo), "[EDUMETRA]\r\nQUADRO2=C\r\n");
}

// A Windows-1252 file with CRLF, comments and blank lines: writing keys changes
// only those lines, writes accents back in Windows-1252 and adds new keys at the
// end of their section and new sections at the end of the file.
TEST(IniFile, WritingKeepsEveryOtherByteOfAWin1252File) {
    TempFolder pasta;
    const auto arquivo = pasta.path() / "NUVA.INI";
    writeFile(arquivo,
              "; Configura\xE7\xE3o da instala\xE7\xE3o\r\n"
              "[NUVA]\r\n"
              "Ano=2024\r\n"
              "Cidade = S\xE3o Paulo\r\n"
              "\r\n"
              "[edumetra]\r\n"
              "quadro2 = O\r\n"
              "\r\n"
              "; fim\r\n");
    auto ini = IniFile::load(arquivo);
    ASSERT_EQ(ini.codificacao(), IniFile::Codificacao::Win1252);
    EXPECT_EQ(ini.read("nuva", "CIDADE"), "S\u00e3o Paulo");

    ini.write("EDUMETRA", "QUADRO2", "C");
    ini.write("Nuva", "Observa\u00e7\u00e3o", "A\u00e7\u00e3o \u20ac 5");
    ini.write("analytics", "cidade", "Bras\u00edlia");
    ini.save();

    EXPECT_EQ(readFile(arquivo),
              "; Configura\xE7\xE3o da instala\xE7\xE3o\r\n"
              "[NUVA]\r\n"
              "Ano=2024\r\n"
              "Cidade = S\xE3o Paulo\r\n"
              "Observa\xE7\xE3o=A\xE7\xE3o \x80 5\r\n"
              "\r\n"
              "[edumetra]\r\n"
              "quadro2 = C\r\n"
              "\r\n"
              "; fim\r\n"
              "[analytics]\r\n"
              "cidade=Bras\xEDlia\r\n");
    const auto relido = IniFile::load(arquivo);
    EXPECT_EQ(relido.read("NUVA", "observa\u00e7\u00e3o"), "A\u00e7\u00e3o \u20ac 5");
    EXPECT_EQ(relido.read("ANALYTICS", "Cidade"), "Bras\u00edlia");
}

TEST(IniFile, Utf8FileWithLineFeedsAndNoFinalLineEndStaysUtf8) {
    TempFolder pasta;
    const auto arquivo = pasta.path() / "nuva.ini";
    writeFile(arquivo, "[NUVA]\nCidade=S\u00e3o Paulo\nAno=2024");
    auto ini = IniFile::load(arquivo);
    ASSERT_EQ(ini.codificacao(), IniFile::Codificacao::Utf8);
    ini.write("NUVA", "Tipo", "Jo\u00e3o");
    ini.save();
    EXPECT_EQ(readFile(arquivo), "[NUVA]\nCidade=S\u00e3o Paulo\nAno=2024\nTipo=Jo\u00e3o\n");
}

TEST(IniFile, RefusesTextsThatBreakTheLineAndKeepsTheFile) {
    TempFolder pasta;
    const auto arquivo = pasta.path() / "NUVA.INI";
    writeFile(arquivo, "[NUVA]\r\nAno=2024\r\n");
    auto ini = IniFile::load(arquivo);
    EXPECT_THROW(ini.write("NUVA", "Ano", "2024\r\n[X]"), std::invalid_argument);
    EXPECT_THROW(ini.write("NUVA", "A=B", "1"), std::invalid_argument);
    EXPECT_THROW(ini.write("NU]VA", "Ano", "1"), std::invalid_argument);
    EXPECT_THROW(ini.write("NUVA", " ", "1"), std::invalid_argument);
    ini.save();
    EXPECT_EQ(readFile(arquivo), "[NUVA]\r\nAno=2024\r\n");
}

TEST(IniFile, SaveReplacesTheFileWholeAndKeepsItsPermissions) {
    TempFolder pasta;
    const auto arquivo = pasta.path() / "NUVA.INI";
    writeFile(arquivo, "[NUVA]\nAno=2023\n");
    fs::permissions(arquivo,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    auto ini = IniFile::load(arquivo);
    ini.write("NUVA", "Ano", "2024");
    ini.save();
    EXPECT_EQ(readFile(arquivo), "[NUVA]\nAno=2024\n");
    EXPECT_EQ(fs::status(arquivo).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    int arquivos = 0;
    for ([[maybe_unused]] const auto& entrada : fs::directory_iterator(pasta.path())) ++arquivos;
    EXPECT_EQ(arquivos, 1) << "no temporary file left behind";
}

TEST(IniFile, RefusesAFileLargerThanOneMebibyte) {
    TempFolder pasta;
    const auto arquivo = pasta.path() / "NUVA.INI";
    std::string bytes = "[NUVA]\r\nAno=2024\r\n";
    bytes.resize(IniFile::kTamanhoMaximo, ';');
    writeFile(arquivo, bytes);
    EXPECT_EQ(IniFile::load(arquivo).read("NUVA", "Ano"), "2024");  // exactly the limit still reads
    bytes += "\r\n";
    writeFile(arquivo, bytes);
    try {
        IniFile::load(arquivo);
        FAIL() << "a file over 1 MiB was read";
    } catch (const ErroUsuario& e) {
        EXPECT_NE(std::string(e.what()).find("mais de 1 MiB"), std::string::npos) << e.what();
    }
}

TEST(IniFile, SaveThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    TempFolder pasta;
    const auto etc = pasta.path() / "etc";
    fs::create_directories(etc);
    writeFile(etc / "NUVA.INI", "[NUVA]\nAno=2023\n");
    fs::create_directories(pasta.path() / "programa");
    const auto link = pasta.path() / "programa" / "NUVA.INI";
    fs::create_symlink("../etc/NUVA.INI", link);
    auto ini = IniFile::load(link);
    ini.write("EDUMETRA", "QUADRO2", "C");
    ini.save();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(etc / "NUVA.INI"), "[NUVA]\nAno=2023\n[EDUMETRA]\nQUADRO2=C\n");
}

}  // namespace
}  // namespace edumetra::core
