#include "reports/Modulos.h"

#include <functional>
#include <map>

#include "reports/uDm_QuadroEnsino1.h"

namespace edumetra::reports {

std::unique_ptr<ModuloRelatorio> criaModulo(const std::string& entrada,
                                            const std::string& dataBase) {
    using Fabrica = std::function<std::unique_ptr<ModuloRelatorio>(const std::string&)>;
    static const std::map<std::string, Fabrica> fabricas = {
        {"1", [](const std::string& db) { return std::make_unique<TdmQuadroEnsino1>(db); }},
    };
    const auto it = fabricas.find(entrada);
    return it == fabricas.end() ? nullptr : it->second(dataBase);
}

}  // namespace edumetra::reports
