#pragma once
// Reading an embedded statement's rows in memory: the sums of some columns over the rows a
// filter lets through, or the columns of the first such row.

#include <optional>
#include <string>
#include <vector>

#include "platform/rowset/RowSet.h"

namespace edumetra::statements {

// Sums of the columns over the rows passing the filter, added as floats in row order (null
// counts as 0; no row gives 0). The row set is left unfiltered.
std::vector<double> somaFiltrada(rowset::RowSet& cds, const std::string& filtro,
                                 const std::vector<std::string>& campos);

// The columns of the first row passing the filter; nullopt when there is none.
std::optional<std::vector<double>> valoresPrimeiraLinha(rowset::RowSet& cds,
                                                        const std::string& filtro,
                                                        const std::vector<std::string>& campos);

}  // namespace edumetra::statements
