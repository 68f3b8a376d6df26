#pragma once
// The report module of each entry of the statement list. Each module registers itself in its
// own .cpp against its catalogue entry:
//
//   const RegistroModulo<TdmQuadroEnsino1> registro{"1"};
//
// (the library is linked whole, so a module's registration is never left out).

#include <memory>
#include <string>
#include <vector>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

using ConstrutorModulo = std::unique_ptr<ModuloRelatorio> (*)(const std::string& dataBase,
                                                              const core::Ambiente& ambiente);

// Registers the module of list entry `entrada`; a second module for one entry is a
// programming error (std::logic_error at start-up).
void registraModulo(const std::string& entrada, ConstrutorModulo construtor);

template <class Modulo>
struct RegistroModulo {
    explicit RegistroModulo(const std::string& entrada) {
        registraModulo(entrada,
                       [](const std::string& dataBase,
                          const core::Ambiente& ambiente) -> std::unique_ptr<ModuloRelatorio> {
                           return std::make_unique<Modulo>(dataBase, ambiente);
                       });
    }
};

// Creates the module of list entry "1", "2", ..., "5.1", ..., "8" on the database `dataBase`;
// nullptr for an entry that has no module.
std::unique_ptr<ModuloRelatorio> criaModulo(
    const std::string& entrada, const std::string& dataBase,
    const core::Ambiente& ambiente = core::AmbienteDoProcesso());

// The entries that have a module, in the catalogue's order, then any other registered.
std::vector<std::string> entradasComModulo();

}  // namespace edumetra::reports
