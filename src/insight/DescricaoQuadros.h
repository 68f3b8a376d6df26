#pragma once
// For each list entry that can be traced, how each amount of its row sets is made.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "insight/OrigemValor.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::insight {

// One row of a row set, read by field name.
class LinhaConjunto {
public:
    LinhaConjunto(const rowset::RowSet& conjunto, const std::vector<rowset::Cell>& celulas)
        : conjunto_(conjunto), celulas_(celulas) {}
    const rowset::Cell& operator[](std::string_view campo) const;

private:
    const rowset::RowSet& conjunto_;
    const std::vector<rowset::Cell>& celulas_;
};

struct DescricaoQuadro {
    std::string quadro;  // list entry number
    // The amount columns of a row set that can be traced (none for an unknown row set).
    std::vector<std::string> (*colunas)(const std::string& conjunto) = nullptr;
    // How the amount of the row's column is made; nothing for a caption line.
    std::optional<OrigemValor> (*origem)(const std::string& conjunto, const LinhaConjunto& linha,
                                         const std::string& coluna) = nullptr;
};

// The description of a list entry; nullptr when its amounts cannot be traced yet.
const DescricaoQuadro* descricaoQuadro(std::string_view entrada);

// Each entry's description registers itself in its own .cpp:
//   const RegistroDescricao registro{{"1", colunas, origem}};
// A second description of one entry is a programming error (std::logic_error at start-up).
void registraDescricao(DescricaoQuadro descricao);
struct RegistroDescricao {
    explicit RegistroDescricao(DescricaoQuadro descricao) {
        registraDescricao(std::move(descricao));
    }
};

// The entries that have a description, in the catalogue's order, then any other registered.
std::vector<std::string> entradasComDescricao();

// Components "a+b-c+" of a total formula, over the rows whose `campo` equals each operand.
std::vector<ReferenciaLinhas> componentesDaFormula(const std::string& quadro,
                                                   const std::string& conjunto,
                                                   const std::string& campo,
                                                   std::string_view formula,
                                                   const std::string& coluna);

}  // namespace edumetra::insight
