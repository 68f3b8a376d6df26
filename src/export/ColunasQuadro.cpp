#include "export/ColunasQuadro.h"

#include <stdexcept>

namespace edumetra::exports {

namespace {

bool terminaEm(const std::string& texto, const std::string& fim) {
    return texto.size() >= fim.size() &&
           texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

TipoColuna tipoDe(rowset::FieldType tipo, const std::string& campo, const std::string& titulo) {
    switch (tipo) {
    case rowset::FieldType::Integer: return TipoColuna::Inteiro;
    case rowset::FieldType::Double:
        return terminaEm(campo, "_PER") || titulo == "%" ? TipoColuna::Percentual
                                                         : TipoColuna::Valor;
    default: return TipoColuna::Texto;
    }
}

}  // namespace

std::vector<ColunaQuadro> colunasDe(const statements::ConjuntoQuadro& conjunto) {
    const auto& defs = conjunto.dados->fieldDefs();
    std::vector<statements::ColunaTexto> textos = conjunto.colunasTexto;
    if (textos.empty())
        for (const auto& f : defs) textos.push_back({f.name, f.name});
    std::vector<ColunaQuadro> colunas;
    for (const auto& t : textos) {
        const int indice = conjunto.dados->fieldIndex(t.campo);
        if (indice < 0)
            throw std::logic_error("Campo " + t.campo + " ausente do conjunto " + conjunto.nome);
        const auto tipo = defs[static_cast<std::size_t>(indice)].type;
        colunas.push_back({t.campo, t.titulo, indice, tipoDe(tipo, t.campo, t.titulo)});
    }
    return colunas;
}

}  // namespace edumetra::exports
