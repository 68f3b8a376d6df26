#include "ui/FabricaModulos.h"

#include "reports/Modulos.h"
#include "ui/JanelaVisualizacao.h"
#include "ui/QuadrosEnsino.h"

namespace edumetra::ui {

std::unique_ptr<reports::ModuloRelatorio> criaModulo(int numero, const std::string& DataBase,
                                                     const core::Ambiente& ambiente) {
    auto modulo = reports::criaModulo(entradaDoNumero(numero), DataBase, ambiente);
    if (modulo) modulo->DefineSaida(std::make_unique<SaidaVisualizacao>());
    return modulo;
}

}  // namespace edumetra::ui
