#include "ui/QuadrosEnsino.h"

#include "statements/CatalogoQuadros.h"

namespace edumetra::ui {

const statements::QuadroCatalogo* quadroEnsino(int numero) {
    const auto& catalogo = statements::CatalogoQuadros();
    if (numero < 0 || numero >= static_cast<int>(catalogo.size())) return nullptr;
    return &catalogo[static_cast<std::size_t>(numero)];
}

std::string entradaDoNumero(int numero) {
    const statements::QuadroCatalogo* quadro = quadroEnsino(numero);
    return quadro ? quadro->entrada : std::string();
}

}  // namespace edumetra::ui
