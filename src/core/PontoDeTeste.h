#pragma once
// Points where a test acts on the process at a known moment instead of guessing one with a
// timer. Without the environment variables below every call does nothing.
//
// - pontoDeTeste: when EDUMETRA_PONTO_DE_TESTE names the point, the process creates the file
//   named by EDUMETRA_PONTO_DE_TESTE_MARCA (the test waits for it) and then waits there until
//   a signal ends it (to show what a signal does in the middle of a run).
// - PontoDeParada: when EDUMETRA_PONTO_PARADA names the point, the process is killed there as
//   a power cut would (SIGKILL: no handler, no clean-up, no detach), to show that what it
//   writes there is all or nothing.

#include <string_view>

namespace edumetra::core {

// The publication's row and its audit row are written, their transaction not yet committed.
inline constexpr std::string_view kParadaPublicacaoAntesDeConfirmar =
    "publicacao-antes-de-confirmar";

void pontoDeTeste(std::string_view nome);
void PontoDeParada(std::string_view ponto);

}  // namespace edumetra::core
