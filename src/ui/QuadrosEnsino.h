#pragma once
// What the period dialog shows for each statement number of the list (0 to 8), read from the
// statement catalogue.

#include <string>

namespace edumetra::statements {
struct QuadroCatalogo;
}

namespace edumetra::ui {

// The catalogue entry of statement number 0 to 8; nullptr for any other number.
const statements::QuadroCatalogo* quadroEnsino(int numero);

// The list entry ("1" ... "5.1" ... "8") of statement number 0 to 8; empty for any other.
std::string entradaDoNumero(int numero);

}  // namespace edumetra::ui
