#pragma once
// The report module of each statement number of the list (its position in the catalogue); the
// modules register themselves against their entries (reports/Modulos.h).

#include <functional>
#include <memory>
#include <string>

#include "core/Ambiente.h"
#include "reports/ModuloRelatorio.h"

namespace edumetra::ui {

// Creates a module over the database (the "DataBase" parameter of the main connection);
// nullptr when there is no module for the number (the dialog then says so).
using FabricaModulo =
    std::function<std::unique_ptr<reports::ModuloRelatorio>(int numero, const std::string& DataBase)>;

// The program's modules, each printing to the preview window: TdmQuadroEnsino1 for number
// 0, ... ; nullptr for a number out of range.
std::unique_ptr<reports::ModuloRelatorio> criaModulo(int numero, const std::string& DataBase,
                                                     const core::Ambiente& ambiente);

}  // namespace edumetra::ui
