#pragma once
// A statement set beside its figures of an earlier period: for each amount column the report
// shows, the earlier cumulative figure, the quarter's own movement (their difference) and what
// the earlier pace predicted, and a mark on the lines whose movement is off that pace.

#include <string>

#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

// Threshold of the mark when the installation sets none ([EDUMETRA] "LIMITE_VARIACAO").
inline constexpr double kLimiteVariacaoPadrao = 20.0;

// Field names of the columns added after each amount field F, captioned with F's caption and
// " - Anterior", " - Movimento", " - Previsto".
std::string campoAnterior(const std::string& campo);   // F_ANT
std::string campoDiferenca(const std::string& campo);  // F_DIF: the movement, F - F_ANT
std::string campoPrevisto(
    const std::string& campo);  // F_PREV: F_ANT x this quarter / earlier quarter
inline constexpr const char* kCampoDestaque = "DESTAQUE";  // "*" on a marked line

// The comparison of `atual` with `anterior` (the same statement for the earlier period; the
// quarters are those of their end dates). Lines are matched by their identity: the values of
// every field that is not an amount (section, line number, codes, captions), the n-th
// occurrence with the n-th. A line the earlier period lacks compares with 0; a line only the
// earlier period has is added at the end of its row set. The earlier pace is the earlier
// cumulative figure over its quarters (a forecast, appropriation or balance column, by its
// caption, has none: it is predicted to stay); a line is marked when, for some amount, the figure now
// is off the predicted one by more than `limite` percent of that pace (the movement is that far
// off the earlier quarters' average), or when an amount appears where the earlier figure was 0.
statements::ResultadoQuadro comparaQuadros(const statements::ResultadoQuadro& atual,
                                           const statements::ResultadoQuadro& anterior,
                                           double limite);

}  // namespace edumetra::exports
