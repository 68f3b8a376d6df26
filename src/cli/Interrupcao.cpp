#include "cli/Interrupcao.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "core/TemporariosPendentes.h"

namespace edumetra::cli {

namespace {

sigset_t sinaisDeParada() {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    return sinais;
}

[[noreturn]] void aguardaSinal(sigset_t sinais) {
    int sinal = 0;
    while (sigwait(&sinais, &sinal) != 0) {
    }
    static const char kAviso[] = "\nInterrompido.\n";
    [[maybe_unused]] const auto escrito = ::write(STDERR_FILENO, kAviso, sizeof kAviso - 1);
    // A transaction not committed is undone by the database, and output files are only ever
    // replaced whole: what remains are the temporary files of the outputs being written.
    core::removeTemporariosPendentes();
    ::_exit(128 + sinal);
}

}  // namespace

void instalaInterrupcao() {
    static std::once_flag umaVez;
    std::call_once(umaVez, [] {
        const sigset_t sinais = sinaisDeParada();
        pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
        std::thread(aguardaSinal, sinais).detach();
    });
}

}  // namespace edumetra::cli
