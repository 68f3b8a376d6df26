#include "insight/DescricaoQuadros.h"

#include <stdexcept>

namespace edumetra::insight {

const rowset::Cell& LinhaConjunto::operator[](std::string_view campo) const {
    const int i = conjunto_.fieldIndex(campo);
    if (i < 0) throw std::out_of_range("campo desconhecido: " + std::string(campo));
    return celulas_.at(static_cast<std::size_t>(i));
}

const DescricaoQuadro* descricaoQuadro(std::string_view entrada) {
    for (const DescricaoQuadro* d : {&descricaoQuadro1(), &descricaoQuadro2(), &descricaoQuadro3(), &descricaoQuadro4(), &descricaoQuadro5(), &descricaoQuadro51(), &descricaoQuadro6(), &descricaoQuadro7(), &descricaoQuadro8()})
        if (d->quadro == entrada) return d;
    return nullptr;
}

std::vector<ReferenciaLinhas> componentesDaFormula(const std::string& quadro, const std::string& conjunto,
                                                   const std::string& campo, std::string_view formula,
                                                   const std::string& coluna) {
    std::vector<ReferenciaLinhas> componentes;
    std::string numero;
    for (char c : formula) {
        if (c >= '0' && c <= '9') {
            numero += c;
            continue;
        }
        if ((c == '+' || c == '-') && !numero.empty())
            componentes.push_back({quadro, conjunto, campo + " = " + numero, coluna, c == '-' ? -1 : 1});
        numero.clear();
    }
    return componentes;
}

}  // namespace edumetra::insight
