#include "ui/FabricaModulos.h"

#include <array>

#include "reports/uDm_QuadroEnsino1.h"

namespace edumetra::ui {

namespace {

using Construtor = std::unique_ptr<reports::ModuloRelatorio> (*)(const std::string&, const core::Ambiente&);

template <class Modulo>
std::unique_ptr<reports::ModuloRelatorio> constroi(const std::string& DataBase, const core::Ambiente& ambiente) {
    return std::make_unique<Modulo>(DataBase, ambiente);
}

// Statement number -> module; nullptr until the module exists.
constexpr std::array<Construtor, 9> kModulos{
    &constroi<reports::TdmQuadroEnsino1>,  // 0 "QUADRO 1"
    nullptr,                               // 1 "QUADRO 2"   TdmQuadroEnsino2
    nullptr,                               // 2 "QUADRO 3"   TdmQuadroEnsino3
    nullptr,                               // 3 "QUADRO 4"   TdmQuadroEnsino4
    nullptr,                               // 4 "QUADRO 5"   TdmQuadroEnsino5
    nullptr,                               // 5 "QUADRO 5.1" TdmQuadroEnsino51
    nullptr,                               // 6 "QUADRO 6"   TdmQuadroEnsino6
    nullptr,                               // 7 "QUADRO 7"   TdmQuadroEnsino8
    nullptr,                               // 8 "QUADRO 8"   TdmQuadroEnsino9
};

}  // namespace

bool moduloDisponivel(int numero) {
    return numero >= 0 && numero < static_cast<int>(kModulos.size()) && kModulos[numero] != nullptr;
}

std::unique_ptr<reports::ModuloRelatorio> criaModulo(int numero, const std::string& DataBase,
                                                     const core::Ambiente& ambiente) {
    if (!moduloDisponivel(numero)) return nullptr;
    return kModulos[numero](DataBase, ambiente);
}

}  // namespace edumetra::ui
