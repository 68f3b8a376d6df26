#pragma once
// Identities between statements that must hold, computed in one context: a difference is a
// finding with both figures.

#include <vector>

#include "insight/Conferencia.h"
#include "statements/ContextoCalculo.h"

namespace edumetra::insight {

// Computes the statements the identities compare (Quadros 1, 2, 5, 5.1, 6, 7 and 8) in the
// context and compares their lines. A statement that cannot be computed is itself a finding
// ("impede o cálculo"), and the identities that need it are left out.
std::vector<Achado> confereIdentidades(statements::ContextoCalculo& contexto);

// A text amount as the statements format it ("-1.234,56"); 0 for an empty text.
double valorDeTexto(const std::string& texto);

}  // namespace edumetra::insight
