#pragma once
// Writes a computed statement as text for a person: its title and period, each row set as a
// table of aligned columns under the caption the printed statement gives it, then its labels.

#include <ostream>

#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

void escreveTexto(std::ostream& out, const statements::ResultadoQuadro& r);

}  // namespace edumetra::exports
