#pragma once
// The report module of each entry of the statement list.

#include <memory>
#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

// Creates the module of list entry "1", "2", ..., "5.1", ..., "8" on the database `dataBase`;
// nullptr for an entry that is not on the list.
std::unique_ptr<ModuloRelatorio> criaModulo(
    const std::string& entrada, const std::string& dataBase,
    const core::Ambiente& ambiente = core::AmbienteDoProcesso());

}  // namespace edumetra::reports
