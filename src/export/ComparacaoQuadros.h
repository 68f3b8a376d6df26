#pragma once
// A statement set beside its figures of an earlier period: for each amount column the report
// shows, the earlier cumulative figure, the difference and the change in percent, and a mark
// on the lines whose change exceeds a threshold.

#include <string>

#include "statements/ResultadoQuadro.h"

namespace edumetra::exportacao {

// Threshold of the mark when the installation sets none ([EDUMETRA] "LIMITE_VARIACAO").
inline constexpr double kLimiteVariacaoPadrao = 20.0;

// Field names of the columns added after each amount field F.
std::string campoAnterior(const std::string& campo);    // F_ANT
std::string campoDiferenca(const std::string& campo);   // F_DIF
std::string campoVariacao(const std::string& campo);    // F_DIF_PER (percent)
inline constexpr const char* kCampoDestaque = "DESTAQUE";  // "*" on a marked line

// The comparison of `atual` with `anterior` (the same statement for the earlier period).
// Lines are matched by their identity: the values of every field that is not an amount
// (section, line number, codes, captions), the n-th occurrence with the n-th. A line the
// earlier period lacks compares with 0; a line only the earlier period has is added at the
// end of its row set. The change in percent is empty when the earlier figure is 0; a line
// is marked when a change exceeds `limite` percent, or when an amount appears where the
// earlier figure was 0.
statements::ResultadoQuadro comparaQuadros(const statements::ResultadoQuadro& atual,
                                           const statements::ResultadoQuadro& anterior, double limite);

}  // namespace edumetra::exportacao
