// A demo installation stopped half-way leaves nothing under its name: interrupted by a signal
// it also removes the folder it was building, and a second demo there then works.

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

#include "support/Process.h"
#include "support/TempFolder.h"

// POSIX leaves this declaration to the program; the child is started with this process's
// environment.
extern char** environ;

namespace edumetra::cli {
namespace {

namespace fs = std::filesystem;

// Starts the demo and returns without waiting, so the caller must collect the process with
// waitpid.
pid_t iniciaDemo(const fs::path& destino, const fs::path& erros) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, erros.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Large enough that the ledger is still being written long after its database appears.
    const std::vector<std::string> argumentos = {EDUMETRA_CLI, "demo", destino.string(),
                                                 "--lancamentos", "5000000"};
    std::vector<char*> argv;
    // The pointers refer to the strings in argumentos, which must therefore stay unchanged until
    // posix_spawn has returned.
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    return pid;
}

// The database the demo is writing, in its folder beside the destination.
bool escrevendoOBanco(const fs::path& pai) {
    // On failure file_size returns the largest possible number, which is above 0, so a file that
    // does not exist yet is told apart only by the error code, tested after the size.
    std::error_code erro;
    for (const auto& e : fs::directory_iterator(pai, erro))
        if (e.path().filename().string().find(".demo-") != std::string::npos &&
            fs::file_size(e.path() / "ARQ2024" / "NUVA2024.FDB", erro) > 0 && !erro)
            return true;
    return false;
}

bool vazia(const fs::path& pasta) { return fs::is_empty(pasta); }

TEST(DemoInterrompida, NadaFicaPelaMetadeEOutraDemoFunciona) {
    // SIGTERM can be handled by the program, SIGKILL cannot: after SIGKILL only the destination is
    // checked, not the folder that was being built.
    for (const int sinal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(sinal);
        fixtures::TempFolder pai;
        const fs::path destino = pai.path() / "demo";
        const pid_t pid = iniciaDemo(destino, pai.path() / "erros.txt");
        ASSERT_GT(pid, 0);
        while (!escrevendoOBanco(pai.path())) {
            // With WNOHANG, 0 means still running. A demo that ended early fails here instead of
            // leaving the loop waiting for ever.
            ASSERT_EQ(::waitpid(pid, nullptr, WNOHANG), 0)
                << "the demo ended before writing its database";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid, sinal);
        int estado = 0;
        // Waiting for the end first means that any clean-up by the program is over before the
        // folders are looked at.
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        EXPECT_FALSE(fs::exists(destino));
        if (sinal == SIGTERM) {
            // The program must exit by itself, with 128 + 15 = 143, and not be ended by the
            // signal.
            ASSERT_TRUE(WIFEXITED(estado));
            EXPECT_EQ(WEXITSTATUS(estado), 128 + SIGTERM);
            // The error file is the test's own and would make the folder count as not empty.
            fs::remove(pai.path() / "erros.txt");
            EXPECT_TRUE(vazia(pai.path())) << "the folder being built is removed";
        }
        // The same destination again, beside whatever SIGKILL left behind.
        const auto r = fixtures::runCli({"demo", destino.string(), "--lancamentos", "500"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::exists(destino / "NUVA.INI"));
        EXPECT_TRUE(fs::exists(destino / "ARQ2024" / "NUVA2024.FDB"));
    }
}

TEST(DemoInterrompida, PastaVaziaELancamentosDemaisTemMensagem) {
    fixtures::TempFolder pai;
    auto r = fixtures::runCli({"demo", ""});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "Informe a pasta onde criar a base de demonstração (o nome da pasta está vazio).\n");
    // One more than the largest number accepted.
    r = fixtures::runCli({"demo", (pai.path() / "grande").string(), "--lancamentos", "20000001"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no máximo 20000000"), std::string::npos) << r.err;
    EXPECT_TRUE(vazia(pai.path()));
}

}  // namespace
}  // namespace edumetra::cli
