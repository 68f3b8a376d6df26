#pragma once
// SIGTERM and SIGINT end the desktop program the way closing its window does.
//
// The database client installs its own handlers for both signals when it starts: they shut
// its connections down and return, leaving the windows open on a dead connection. Created
// after the first connection (so after the client's handlers), this object takes both
// signals over: the handler only writes the signal's number to a pipe, and the event loop
// then closes every window and leaves with status 0, so the main data module detaches as
// on any other exit. The former handlers are restored on destruction.

#include <csignal>

#include <QObject>

class QSocketNotifier;

namespace edumetra::ui {

class EncerramentoPorSinal : public QObject {
public:
    explicit EncerramentoPorSinal(QObject* pai = nullptr);
    ~EncerramentoPorSinal() override;
    EncerramentoPorSinal(const EncerramentoPorSinal&) = delete;
    EncerramentoPorSinal& operator=(const EncerramentoPorSinal&) = delete;

private:
    void encerra();

    QSocketNotifier* aviso_ = nullptr;
#ifndef _WIN32
    struct sigaction antigoTerm_ {};
    struct sigaction antigoInt_ {};
#endif
};

}  // namespace edumetra::ui
