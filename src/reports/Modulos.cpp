#include "reports/Modulos.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "statements/CatalogoQuadros.h"

namespace edumetra::reports {

namespace {

// List entry -> module, filled by each module's registration before main.
std::map<std::string, ConstrutorModulo>& construtores() {
    static std::map<std::string, ConstrutorModulo> tabela;
    return tabela;
}

}  // namespace

void registraModulo(const std::string& entrada, ConstrutorModulo construtor) {
    if (!construtores().emplace(entrada, construtor).second)
        throw std::logic_error("Dois módulos de relatório para o quadro " + entrada);
}

std::unique_ptr<ModuloRelatorio> criaModulo(const std::string& entrada, const std::string& dataBase,
                                            const core::Ambiente& ambiente) {
    const auto it = construtores().find(entrada);
    return it == construtores().end() ? nullptr : it->second(dataBase, ambiente);
}

std::vector<std::string> entradasComModulo() {
    std::vector<std::string> entradas;
    for (const std::string& entrada : statements::entradasQuadros())
        if (construtores().count(entrada)) entradas.push_back(entrada);
    for (const auto& [entrada, construtor] : construtores())
        if (std::find(entradas.begin(), entradas.end(), entrada) == entradas.end())
            entradas.push_back(entrada);
    return entradas;
}

}  // namespace edumetra::reports
