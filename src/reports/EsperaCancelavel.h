#pragma once
// A computation on a connection run in the wait window with "Cancelar".

#include <atomic>
#include <functional>

#include "core/Interacao.h"
#include "platform/db/Connection.h"

namespace edumetra::reports {

// Runs `tarefa` in the wait window, which offers "Cancelar": that sets the flag `tarefa` is
// given and stops the query running on `conexao`. Answers false when the user cancelled and
// the task stopped for it (statements::CalculoInterrompido or the query's cancel error); any
// other failure leaves by its exception.
bool executaCancelavel(
    db::Connection& conexao,
    const std::function<void(core::JanelaEspera&, const std::atomic<bool>&)>& tarefa);

}  // namespace edumetra::reports
