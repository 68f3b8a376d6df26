#include "telemetry/GA.Invoker.h"

#include <system_error>
#include <thread>

namespace edumetra::telemetry {

TInvoker::TInvoker() : estado_(std::make_shared<Estado>()) {}

void TInvoker::Executa(std::function<void()> comando) {
    {
        std::lock_guard trava(estado_->mutex);
        ++estado_->emAndamento;
    }
    auto termina = [estado = estado_] {
        std::lock_guard trava(estado->mutex);
        --estado->emAndamento;
        estado->terminou.notify_all();
    };
    try {
        std::thread([comando = std::move(comando), termina] {
            try {
                comando();
            } catch (...) {  // a report that fails is lost, silently
            }
            termina();
        }).detach();
    } catch (const std::system_error&) {
        termina();
    }
}

bool TInvoker::AguardaConclusao(std::chrono::milliseconds limite) const {
    std::unique_lock trava(estado_->mutex);
    return estado_->terminou.wait_for(trava, limite, [this] { return estado_->emAndamento == 0; });
}

}  // namespace edumetra::telemetry
