// An output is there whole or not at all: a run interrupted while writing leaves no temporary
// file beside the output nor a work folder of the publication, and a set of CSV files that
// cannot all be written leaves none of them.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace edumetra::cli {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no fixed order, so the names are sorted to let a test compare the whole
// list. Subfolders are listed as well as files.
std::vector<std::string> entradas(const fs::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta))
        nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// The demo base is built once by the CLI itself and shared by the suite. Each test therefore
// writes to its own subfolder (texto, tmp, csv), so that one listing never shows what another test
// left.
class SaidaCompleta : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta = new fixtures::TempFolder("edumetra-saida-");
        const auto r =
            fixtures::runCli({"demo", (pasta->path() / "demo").string(), "--lancamentos", "3000"});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    static void TearDownTestSuite() { delete pasta; }
    static std::string ini() { return (pasta->path() / "demo").string(); }

    // Runs the command until it stops at `ponto`, then sends SIGTERM; answers what it printed.
    static fixtures::ProcessResult interrompeEm(const std::string& ponto,
                                                const std::vector<std::string>& args,
                                                std::vector<std::string> ambiente = {}) {
        // The marker name comes from the stopping point, and the folder outlives each test. Each
        // point is used once here; a second test at the same point would find the old marker and
        // could send the signal too early.
        const fs::path marca = pasta->path() / ("marca-" + ponto);
        ambiente.push_back("EDUMETRA_PONTO_DE_TESTE=" + ponto);
        ambiente.push_back("EDUMETRA_PONTO_DE_TESTE_MARCA=" + marca.string());
        fixtures::ChildProcess cli(EDUMETRA_CLI, args, {.set = ambiente});
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. If the marker never shows up, the child is still signalled and waited for.
        EXPECT_TRUE(cli.waitForFile(marca));
        cli.sendSignal(SIGTERM);
        return cli.wait();
    }

    static fixtures::TempFolder* pasta;
};
fixtures::TempFolder* SaidaCompleta::pasta = nullptr;

TEST_F(SaidaCompleta, InterrupcaoNaoDeixaOTemporarioDaSaida) {
    const fs::path saida = pasta->path() / "texto";
    fs::create_directories(saida);
    // An earlier output is put in place first, so the test also shows that the interrupted run did
    // not replace it.
    fixtures::writeFile(saida / "q1.txt", "anterior");
    const auto r =
        interrompeEm("saida-antes-de-renomear", {"quadro", "1", "--ini", ini(), "--trimestre", "1",
                                                 "--saida", (saida / "q1.txt").string()});
    // With SIGTERM as 15, as on Linux, the expected status is 143.
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    EXPECT_EQ(entradas(saida), std::vector<std::string>{"q1.txt"});
    EXPECT_EQ(fixtures::readFile(saida / "q1.txt"), "anterior");
}

TEST_F(SaidaCompleta, InterrupcaoNaoDeixaAPastaDaPublicacao) {
    const fs::path temporarios = pasta->path() / "tmp";
    fs::create_directories(temporarios);
    const auto r =
        interrompeEm("publicacao-pdf-exportado",
                     {"publicar", "1", "--ini", ini(), "--trimestre", "1", "--usuario", "1"},
                     {"TMPDIR=" + temporarios.string()});
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    // rfind with position 0 matches only at the start of the name: it gives 0 for "edumetra-x" and
    // npos for a name without the prefix.
    for (const auto& nome : entradas(temporarios))  // Qt keeps its runtime folder there too
        EXPECT_NE(nome.rfind("edumetra-", 0), 0u) << nome;
}

TEST_F(SaidaCompleta, CsvDeVariosArquivosTodosOuNenhum) {
    const fs::path saida = pasta->path() / "csv";
    // A folder that already bears the name of the output file blocks the writing.
    fs::create_directories(saida /
                           "q2-cdsFundeb.csv");  // the second file of Quadro 2 cannot be written
    const auto r = fixtures::runCli({"quadro", "2", "--ini", ini(), "--trimestre", "1", "--formato",
                                     "csv", "--saida", (saida / "q2").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Não foi possível gravar o arquivo de saída \"" +
                         (saida / "q2-cdsFundeb.csv").string()),
              std::string::npos)
        << r.err;
    // The one entry left is the blocking folder itself.
    EXPECT_EQ(entradas(saida), std::vector<std::string>{"q2-cdsFundeb.csv"})
        << "q2-cdsQ2.csv was not written";

    // The folder is still empty, so a plain remove is enough, and the same command can now
    // succeed.
    fs::remove(saida / "q2-cdsFundeb.csv");
    const auto ok = fixtures::runCli({"quadro", "2", "--ini", ini(), "--trimestre", "1",
                                      "--formato", "csv", "--saida", (saida / "q2").string()});
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(entradas(saida), (std::vector<std::string>{"q2-cdsFundeb.csv", "q2-cdsQ2.csv"}));
}

}  // namespace
}  // namespace edumetra::cli
