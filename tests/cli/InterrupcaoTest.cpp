// Ctrl-C and SIGTERM end a long command-line run at once, with status 128 + signal, and the
// output files that already existed stay as they were.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "db/demo/Demo.h"
#include "support/TempFolder.h"

extern char** environ;

namespace edumetra::testes {
namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// Starts the program and returns its process id without waiting, so the caller can signal it while
// it runs and then has to collect it with waitpid. The first argument is the program's path; PATH
// is not searched.
pid_t inicia(const std::vector<std::string>& argumentos, const fs::path& erros) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // Truncating on open keeps the message of the first signal from satisfying the check for the
    // second.
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, erros.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    // The pointers refer to the caller's strings, which outlive the spawn call; the list has to
    // end in a null pointer.
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    return pid;
}

TEST(Interrupcao, SinalEncerraOLoteSemTocarNaSaidaExistente) {
    fixtures::TempFolder pasta;
    demo::generate({.dir = pasta.path() / "demo"});
    for (const int sinal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sinal);
        // A folder per signal, such as saida2 for SIGINT, so that one run can't affect the other's
        // files.
        const fs::path saida = pasta.path() / ("saida" + std::to_string(sinal));
        fs::create_directories(saida);
        fixtures::writeFile(saida / "quadros.pdf", "anterior");
        const fs::path erros = pasta.path() / "erros.txt";
        const pid_t pid = inicia({EDUMETRA_CLI, "todos", "--ini", (pasta.path() / "demo").string(),
                                  "--trimestre", "1", "--saida", saida.string()},
                                 erros);
        ASSERT_GT(pid, 0);
        // Well inside the batch, which takes seconds: the database is open and computing.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        // Taken before the signal is sent, so the measured time covers the whole shutdown.
        const auto enviado = Relogio::now();
        ::kill(pid, sinal);
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        const auto espera = Relogio::now() - enviado;

        EXPECT_LT(espera, std::chrono::seconds(1));
        // The program has to catch the signal and exit by itself; death by the signal's default
        // action would fail here. The status is then 130 for SIGINT and 143 for SIGTERM.
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), 128 + sinal);
        EXPECT_NE(fixtures::readFile(erros).find("Interrompido."), std::string::npos);
        EXPECT_EQ(fixtures::readFile(saida / "quadros.pdf"), "anterior");
    }
}

}  // namespace
}  // namespace edumetra::testes
