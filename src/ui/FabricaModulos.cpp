#include "ui/FabricaModulos.h"

#include "reports/Modulos.h"
#include "ui/QuadrosEnsino.h"

namespace edumetra::ui {

std::unique_ptr<reports::ModuloRelatorio> criaModulo(int numero, const std::string& DataBase,
                                                     const core::Ambiente& ambiente) {
    return reports::criaModulo(entradaDoNumero(numero), DataBase, ambiente);
}

}  // namespace edumetra::ui
