#pragma once
// How many attachments a computation's grouped pass of the ledger is split over:
// [EDUMETRA] ConexoesParalelas of NUVA.INI (1 keeps it on the computation's own attachment),
// or, when the key is absent or not a whole number from 1 to 16, the processor count up to 4.

#include <string>

#include "core/Ambiente.h"

namespace edumetra::core {

inline constexpr int kMaximoConexoesParalelas = 16;

int ConexoesParalelas(const Ambiente& ambiente = AmbienteDoProcesso());

// The value of the key's text; the default when it is not a whole number from 1 to 16.
int ConexoesParalelas(const std::string& texto);

}  // namespace edumetra::core
