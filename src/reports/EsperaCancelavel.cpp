#include "reports/EsperaCancelavel.h"

#include "platform/db/Error.h"
#include "statements/ContextoCalculo.h"

namespace edumetra::reports {

bool executaCancelavel(
    db::Connection& conexao,
    const std::function<void(core::JanelaEspera&, const std::atomic<bool>&)>& tarefa) {
    std::atomic<bool> cancelado{false};
    try {
        core::interacao().executaEmEspera([&](core::JanelaEspera& espera) {
            espera.permiteCancelar([&] {
                cancelado = true;
                conexao.cancelOperation();
            });
            tarefa(espera, cancelado);
        });
    } catch (const statements::CalculoInterrompido&) {
        return false;
    } catch (const db::Error& e) {
        // A statement stopped by the user; the computations only read, and their snapshot
        // ended with them.
        if (cancelado && e.kind() == db::ErrorKind::Cancelled) return false;
        throw;
    }
    return true;
}

}  // namespace edumetra::reports
