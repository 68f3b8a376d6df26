#pragma once
// A computed statement: its row sets under the names its report gives them, and labels.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Value.h"
#include "platform/rowset/RowSet.h"
#include "statements/PreparacaoCalculo.h"

namespace edumetra::statements {

// How a person reads one column of a row set in the text export.
struct ColunaTexto {
    std::string campo;
    std::string titulo;
};

struct ConjuntoQuadro {
    std::string nome;  // e.g. "cdsQ1"
    std::unique_ptr<rowset::RowSet> dados;
    std::vector<ColunaTexto> colunasTexto;  // empty: every field
};

struct ResultadoQuadro {
    std::string quadro;  // list entry, e.g. "QUADRO 1"
    std::string titulo;  // printed title
    db::Date de;
    db::Date ate;
    int unidade = 1;  // 1 or 1000
    std::vector<ConjuntoQuadro> conjuntos;
    std::vector<std::pair<std::string, std::string>> labels;
    // Amounts a report prints outside its row sets (e.g. "ARRECADADO_VAAT").
    std::map<std::string, double> totais;
    // What the preparation run just before the computation did (nothing when none ran).
    Preparacao preparacao;

    // The row set of that name; nullptr when the statement has none.
    const rowset::RowSet* conjunto(const std::string& nome) const {
        for (const ConjuntoQuadro& c : conjuntos)
            if (c.nome == nome) return c.dados.get();
        return nullptr;
    }
};

}  // namespace edumetra::statements
