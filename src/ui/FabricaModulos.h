#pragma once
// The report module of each catalogue entry; the modules register themselves against their
// entries (reports/Modulos.h).

#include <functional>
#include <memory>
#include <string>

#include "core/Ambiente.h"
#include "reports/ModuloRelatorio.h"

namespace edumetra::statements {
struct QuadroCatalogo;
}

namespace edumetra::ui {

// Creates the entry's module over the database (the "DataBase" parameter of the main
// connection); nullptr when the entry has no module (the dialog then says so).
using FabricaModulo = std::function<std::unique_ptr<reports::ModuloRelatorio>(
    const statements::QuadroCatalogo& quadro, const std::string& DataBase)>;

// The program's modules, each printing to the preview window: TdmQuadroEnsino1 for entry
// "1", ... ; nullptr for an entry without one.
std::unique_ptr<reports::ModuloRelatorio> criaModulo(const statements::QuadroCatalogo& quadro,
                                                     const std::string& DataBase,
                                                     const core::Ambiente& ambiente);
// criaModulo as a factory, for the windows given none.
FabricaModulo fabricaDoPrograma(const core::Ambiente& ambiente);

}  // namespace edumetra::ui
