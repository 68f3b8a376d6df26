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
    {
        const TemporarioRegistrado enquantoExiste(liberado);
    }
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

}  // namespace
}  // namespace edumetra::core
