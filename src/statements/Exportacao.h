#pragma once
// Writes a computed statement as text (for a person), CSV or JSON.

#include <ostream>
#include <string>

#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

// 1234567.891 -> "1.234.567,89"; negative values with a leading '-'.
std::string formataValorBR(double valor);

void escreveTexto(std::ostream& out, const ResultadoQuadro& r);
void escreveCsv(std::ostream& out, const ResultadoQuadro& r);
void escreveJson(std::ostream& out, const ResultadoQuadro& r);

}  // namespace edumetra::statements
