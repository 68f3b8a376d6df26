#pragma once
// Places where the tests stop the process as a power cut would, to show that what the program
// writes there is all or nothing. When the environment variable EDUMETRA_PONTO_PARADA holds
// the point's name, the process is killed at that point (SIGKILL: no handler, no clean-up, no
// detach); otherwise the call does nothing.

#include <string_view>

namespace edumetra::core {

// The publication's row and its audit row are written, their transaction not yet committed.
inline constexpr std::string_view kParadaPublicacaoAntesDeConfirmar = "publicacao-antes-de-confirmar";

void PontoDeParada(std::string_view ponto);

}  // namespace edumetra::core
