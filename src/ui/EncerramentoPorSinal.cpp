#include "ui/EncerramentoPorSinal.h"

#include <cerrno>

#include <QApplication>
#include <QSocketNotifier>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace edumetra::ui {

namespace {

#ifndef _WIN32
int canal[2] = {-1, -1};  // written by the handler, read by the event loop

extern "C" void aoSinal(int numero) {
    const int erroAnterior = errno;
    const char byte = static_cast<char>(numero);
    [[maybe_unused]] const auto escritos = ::write(canal[1], &byte, 1);
    errno = erroAnterior;
}

void instala(int numero, struct sigaction& antigo) {
    struct sigaction acao {};
    acao.sa_handler = aoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(numero, &acao, &antigo);
}
#endif

}  // namespace

EncerramentoPorSinal::EncerramentoPorSinal(QObject* pai) : QObject(pai) {
#ifndef _WIN32
    if (canal[0] < 0 && ::pipe2(canal, O_CLOEXEC | O_NONBLOCK) != 0) return;
    aviso_ = new QSocketNotifier(canal[0], QSocketNotifier::Read, this);
    connect(aviso_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(canal[0], bytes, sizeof bytes) > 0) {
        }
        encerra();
    });
    instala(SIGTERM, antigoTerm_);
    instala(SIGINT, antigoInt_);
#endif
}

EncerramentoPorSinal::~EncerramentoPorSinal() {
#ifndef _WIN32
    if (!aviso_) return;
    sigaction(SIGTERM, &antigoTerm_, nullptr);
    sigaction(SIGINT, &antigoInt_, nullptr);
#endif
}

void EncerramentoPorSinal::encerra() {
    // Modal dialogs run their own event loops: exit() ends them all, closeAllWindows the
    // windows, and the main loop returns to executaPrograma.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace edumetra::ui
