#include "insight/DescricaoQuadros.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "statements/CatalogoQuadros.h"

namespace edumetra::insight {

const rowset::Cell& LinhaConjunto::operator[](std::string_view campo) const {
    const int i = conjunto_.fieldIndex(campo);
    if (i < 0) throw std::out_of_range("campo desconhecido: " + std::string(campo));
    return celulas_.at(static_cast<std::size_t>(i));
}

namespace {

// List entry -> description, filled by each description's registration before main.
std::map<std::string, DescricaoQuadro, std::less<>>& descricoes() {
    static std::map<std::string, DescricaoQuadro, std::less<>> tabela;
    return tabela;
}

}  // namespace

void registraDescricao(DescricaoQuadro descricao) {
    const std::string entrada = descricao.quadro;
    if (!descricoes().emplace(entrada, std::move(descricao)).second)
        throw std::logic_error("Duas descrições de detalhamento para o quadro " + entrada);
}

const DescricaoQuadro* descricaoQuadro(std::string_view entrada) {
    const auto it = descricoes().find(entrada);
    return it == descricoes().end() ? nullptr : &it->second;
}

std::vector<std::string> entradasComDescricao() {
    std::vector<std::string> entradas;
    for (const std::string& entrada : statements::entradasQuadros())
        if (descricoes().count(entrada)) entradas.push_back(entrada);
    for (const auto& [entrada, descricao] : descricoes())
        if (std::find(entradas.begin(), entradas.end(), entrada) == entradas.end())
            entradas.push_back(entrada);
    return entradas;
}

std::vector<ReferenciaLinhas> componentesDaFormula(const std::string& quadro,
                                                   const std::string& conjunto,
                                                   const std::string& campo,
                                                   std::string_view formula,
                                                   const std::string& coluna) {
    std::vector<ReferenciaLinhas> componentes;
    std::string numero;
    for (char c : formula) {
        if (c >= '0' && c <= '9') {
            numero += c;
            continue;
        }
        if ((c == '+' || c == '-') && !numero.empty())
            componentes.push_back(
                {quadro, conjunto, campo + " = " + numero, coluna, c == '-' ? -1 : 1});
        numero.clear();
    }
    return componentes;
}

}  // namespace edumetra::insight
