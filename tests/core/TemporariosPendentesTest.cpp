// What an interruption removes: the temporary files and folders being written, and
// nothing that was renamed into place or released by its owner.

#include "core/TemporariosPendentes.h"

#include <gtest/gtest.h>

#include "core/Arquivos.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;
using fixtures::writeFile;

TEST(TemporariosPendentes, RemovesWhatIsBeingWrittenAndNothingElse) {
    TempFolder pasta;
    const auto arquivo = pasta.path() / ".saida.csv.tmp-1";
    const auto obra = pasta.path() / "obra";
    const auto liberado = pasta.path() / "liberado";
    writeFile(arquivo, "meio");
    writeFile(obra / "ARQ2024" / "NUVA2024.FDB", "meio");
    writeFile(liberado, "pronto");
    registraTemporario(arquivo);
    registraTemporario(obra);
    { const TemporarioRegistrado enquantoExiste(liberado); }
    removeTemporariosPendentes();
    EXPECT_FALSE(fs::exists(arquivo));
    EXPECT_FALSE(fs::exists(obra));
    EXPECT_TRUE(fs::exists(liberado));

    // A replaced file leaves nothing registered: a later interruption touches nothing.
    gravarAtomico(liberado, "novo");
    writeFile(pasta.path() / "outro", "x");
    removeTemporariosPendentes();
    EXPECT_EQ(fixtures::readFile(liberado), "novo");
    EXPECT_TRUE(fs::exists(pasta.path() / "outro"));
}

// A set of files is written whole or not at all: one that cannot be written leaves the
// others as they were, and nothing temporary behind.
TEST(GravarVariosAtomico, TodosOuNenhum) {
    TempFolder pasta;
    const auto a = pasta.path() / "q-cdsQ5A.csv";
    const auto b = pasta.path() / "q-cdsQ5B.csv";
    writeFile(a, "antigo A");
    fs::create_directories(pasta.path() / "q-cdsQ5C.csv");  // a folder where a file should go
    for (const auto& terceiro :
         {pasta.path() / "q-cdsQ5C.csv", pasta.path() / "sem" / "pasta.csv"}) {
        EXPECT_THROW(gravarVariosAtomico({{a, "novo A"}, {b, "novo B"}, {terceiro, "novo C"}}),
                     fs::filesystem_error);
        EXPECT_EQ(fixtures::readFile(a), "antigo A");
        EXPECT_FALSE(fs::exists(b));
    }
    int entradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta.path())) ++entradas;
    EXPECT_EQ(entradas, 2) << "no temporary file left";

    gravarVariosAtomico({{a, "novo A"}, {b, "novo B"}});
    EXPECT_EQ(fixtures::readFile(a), "novo A");
    EXPECT_EQ(fixtures::readFile(b), "novo B");
    removeTemporariosPendentes();  // nothing of the writes is still registered
    EXPECT_TRUE(fs::exists(a) && fs::exists(b));
}

}  // namespace
}  // namespace edumetra::core
