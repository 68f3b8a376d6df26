#pragma once
// The database preparation of a window that computes statements: the same
// statements::PreparaCalculo as the command line, run in the wait window once the window's
// inputs were accepted, with its note on the main window's status bar.

#include "statements/PreparacaoCalculo.h"

namespace edumetra::core {
class Tdm;
}

namespace edumetra::ui {

// Prepares the main connection's database; database errors other than the ones the
// preparation passes over are let through.
statements::Preparacao preparaBase(core::Tdm& dm);

}  // namespace edumetra::ui
