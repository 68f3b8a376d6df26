#include "reports/Modulos.h"

#include <map>

#include "reports/uDm_QuadroEnsino1.h"
#include "reports/uDm_QuadroEnsino2.h"
#include "reports/uDm_QuadroEnsino3.h"
#include "reports/uDm_QuadroEnsino4.h"
#include "reports/uDm_QuadroEnsino5.h"
#include "reports/uDm_QuadroEnsino51.h"
#include "reports/uDm_QuadroEnsino6.h"
#include "reports/uDm_QuadroEnsino8.h"
#include "reports/uDm_QuadroEnsino9.h"

namespace edumetra::reports {

namespace {

using Construtor = std::unique_ptr<ModuloRelatorio> (*)(const std::string&, const core::Ambiente&);

template <class Modulo>
std::unique_ptr<ModuloRelatorio> constroi(const std::string& dataBase,
                                          const core::Ambiente& ambiente) {
    return std::make_unique<Modulo>(dataBase, ambiente);
}

// List entry -> module.
const std::map<std::string, Construtor>& construtores() {
    static const std::map<std::string, Construtor> tabela = {
        {"1", &constroi<TdmQuadroEnsino1>},
        {"2", &constroi<TdmQuadroEnsino2>},
        {"3", &constroi<TdmQuadroEnsino3>},
        {"4", &constroi<TdmQuadroEnsino4>},
        {"5", &constroi<TdmQuadroEnsino5>},
        {"5.1", &constroi<TdmQuadroEnsino51>},
        {"6", &constroi<TdmQuadroEnsino6>},
        {"7", &constroi<TdmQuadroEnsino8>},
        {"8", &constroi<TdmQuadroEnsino9>},
    };
    return tabela;
}

}  // namespace

std::unique_ptr<ModuloRelatorio> criaModulo(const std::string& entrada, const std::string& dataBase,
                                            const core::Ambiente& ambiente) {
    const auto it = construtores().find(entrada);
    return it == construtores().end() ? nullptr : it->second(dataBase, ambiente);
}

}  // namespace edumetra::reports
