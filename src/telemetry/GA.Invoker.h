#pragma once
// Runs each report on a short-lived background thread of its own and returns at once;
// knows how many are still running so that the client's release can wait for them a while.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace edumetra::telemetry {

class TInvoker {
public:
    TInvoker();
    // Starts the command on a new thread (a thread that cannot be started loses the report).
    void Executa(std::function<void()> comando);
    // Waits until no command runs or the time is up; true when none runs.
    bool AguardaConclusao(std::chrono::milliseconds limite) const;

private:
    struct Estado {
        mutable std::mutex mutex;
        mutable std::condition_variable terminou;
        int emAndamento = 0;
    };
    std::shared_ptr<Estado> estado_;  // shared with the threads, which may outlive the invoker
};

}  // namespace edumetra::telemetry
