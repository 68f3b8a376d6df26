// Ctrl-C and SIGTERM end a command-line run at once, with status 128 + signal, and the
// output files that already existed stay as they were.

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>

#include "db/demo/Demo.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace edumetra::cli {
namespace {

namespace fs = std::filesystem;

// The batch is held at its test point with the database open and the computation about to
// start, so the signal always arrives in the middle of the run, however fast the machine.
TEST(Interrupcao, SinalEncerraOLoteSemTocarNaSaidaExistente) {
    fixtures::TempFolder pasta;
    demo::generate({.dir = pasta.path() / "demo"});
    for (const int sinal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sinal);
        const fs::path saida = pasta.path() / ("saida" + std::to_string(sinal));
        fs::create_directories(saida);
        fixtures::writeFile(saida / "quadros.pdf", "anterior");
        const fs::path marca = pasta.path() / ("calculando" + std::to_string(sinal));
        fixtures::ChildProcess todos(EDUMETRA_CLI,
                                     {"todos", "--ini", (pasta.path() / "demo").string(),
                                      "--trimestre", "1", "--saida", saida.string()},
                                     {.set = {"EDUMETRA_PONTO_DE_TESTE=todos-calculando",
                                              "EDUMETRA_PONTO_DE_TESTE_MARCA=" + marca.string()}});
        ASSERT_TRUE(todos.waitForFile(marca)) << todos.wait().err;
        todos.sendSignal(sinal);
        const auto r = todos.wait();

        EXPECT_EQ(r.status, 128 + sinal) << r.err;
        EXPECT_NE(r.err.find("Interrompido."), std::string::npos) << r.err;
        EXPECT_EQ(fixtures::readFile(saida / "quadros.pdf"), "anterior");
    }
}

}  // namespace
}  // namespace edumetra::cli
