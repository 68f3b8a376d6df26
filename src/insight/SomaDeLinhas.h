#pragma once
// A total a report adds from a computed statement's rows (a group's or the table's): the rows
// it adds, each of which can be traced in turn.

#include <cstddef>
#include <string>

#include "insight/Detalhamento.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::insight {

// The rows `primeira` to `ultima` (from 1, in the row set's output order) of the row set of
// list entry `quadro`'s result, those with an amount in `coluna`, as the lines of the total;
// its total is their sum. Throws core::ErroUsuario for an unknown row set or column, or rows
// outside the row set.
Detalhamento detalhaSoma(const statements::ResultadoQuadro& resultado, const std::string& quadro,
                         const std::string& conjunto, std::size_t primeira, std::size_t ultima,
                         const std::string& coluna);

}  // namespace edumetra::insight
