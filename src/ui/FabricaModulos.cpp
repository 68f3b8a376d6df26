#include "ui/FabricaModulos.h"

#include "reports/Modulos.h"
#include "statements/CatalogoQuadros.h"
#include "ui/JanelaVisualizacao.h"

namespace edumetra::ui {

std::unique_ptr<reports::ModuloRelatorio> criaModulo(const statements::QuadroCatalogo& quadro,
                                                     const std::string& DataBase,
                                                     const core::Ambiente& ambiente) {
    auto modulo = reports::criaModulo(quadro.entrada, DataBase, ambiente);
    if (modulo) modulo->DefineSaida(std::make_unique<SaidaVisualizacao>());
    return modulo;
}

FabricaModulo fabricaDoPrograma(const core::Ambiente& ambiente) {
    return [ambiente](const statements::QuadroCatalogo& quadro, const std::string& DataBase) {
        return criaModulo(quadro, DataBase, ambiente);
    };
}

}  // namespace edumetra::ui
