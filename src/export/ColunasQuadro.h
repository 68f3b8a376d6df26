#pragma once
// The columns of a statement's row set as a person reads them: the text-export columns
// (every field when the statement names none), each with its kind.

#include <string>
#include <vector>

#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

enum class TipoColuna { Texto, Inteiro, Valor, Percentual };

struct ColunaQuadro {
    std::string campo;
    std::string titulo;
    int indice = -1;  // field index in the row set
    TipoColuna tipo = TipoColuna::Texto;
};

// Amount fields are double fields; a double field whose name ends in "_PER" or whose
// caption is "%" holds a percentage (12.34 for 12.34 %).
std::vector<ColunaQuadro> colunasDe(const statements::ConjuntoQuadro& conjunto);

}  // namespace edumetra::exports
