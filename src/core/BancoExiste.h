#pragma once
// Whether a fiscal year's database opens.

#include <string_view>

#include "core/Ambiente.h"

namespace edumetra::core {

// Opens and closes a connection to the database file in place "B" (code "D")
// or "BA" (code "DA"), with the installation's credentials. False when it does
// not open, on any database or path error (not shown), and for any other code.
// A credentials file that others may read is not a missing database: that
// ErroConfiguracao reaches the caller so the user learns what to fix.
bool BancoExiste(std::string_view nomeArquivo, std::string_view codigo,
                 const Ambiente& ambiente = AmbienteDoProcesso());

}  // namespace edumetra::core
