#include "reports/Modulos.h"

#include <functional>
#include <map>

#include "reports/uDm_QuadroEnsino1.h"
#include "reports/uDm_QuadroEnsino2.h"
#include "reports/uDm_QuadroEnsino3.h"
#include "reports/uDm_QuadroEnsino4.h"
#include "reports/uDm_QuadroEnsino8.h"

namespace edumetra::reports {

std::unique_ptr<ModuloRelatorio> criaModulo(const std::string& entrada,
                                            const std::string& dataBase) {
    using Fabrica = std::function<std::unique_ptr<ModuloRelatorio>(const std::string&)>;
    static const std::map<std::string, Fabrica> fabricas = {
        {"1", [](const std::string& db) { return std::make_unique<TdmQuadroEnsino1>(db); }},
        {"2", [](const std::string& db) { return std::make_unique<TdmQuadroEnsino2>(db); }},
        {"3", [](const std::string& db) { return std::make_unique<TdmQuadroEnsino3>(db); }},
        {"4", [](const std::string& db) { return std::make_unique<TdmQuadroEnsino4>(db); }},
        {"7", [](const std::string& db) { return std::make_unique<TdmQuadroEnsino8>(db); }},
    };
    const auto it = fabricas.find(entrada);
    return it == fabricas.end() ? nullptr : it->second(dataBase);
}

}  // namespace edumetra::reports
