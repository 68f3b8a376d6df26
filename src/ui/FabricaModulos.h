#pragma once
// The report module of each statement number of the list (0 to 8). Modules not built yet
// answer nothing; the modules themselves are listed in reports/Modulos.cpp.

#include <functional>
#include <memory>
#include <string>

#include "core/Ambiente.h"
#include "reports/ModuloRelatorio.h"

namespace edumetra::ui {

// Creates a module over the database (the "DataBase" parameter of the main connection);
// nullptr when the statement's module is not built yet.
using FabricaModulo =
    std::function<std::unique_ptr<reports::ModuloRelatorio>(int numero, const std::string& DataBase)>;

// The program's modules: TdmQuadroEnsino1 for number 0, ... ; nullptr for a number out of
// range or whose module is not built yet.
std::unique_ptr<reports::ModuloRelatorio> criaModulo(int numero, const std::string& DataBase,
                                                     const core::Ambiente& ambiente);

// Whether criaModulo builds a module for the number.
bool moduloDisponivel(int numero);

}  // namespace edumetra::ui
