#pragma once
// How a person names a row and a column of a computed statement: the row by its own caption
// (the line as the report prints it, not the section it sits in), the column by its caption
// in the text export, never by internal names.

#include <string>
#include <vector>

#include "platform/rowset/RowSet.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::insight {

// The row's caption: for rows that carry the line's own name (an expenditure element's NOME
// with its CATEC, a revenue's NOMRE with its CODRE, then its subfunction and earmark names)
// that name; else its TITULO without indentation; empty when it has neither.
std::string legendaDaLinha(const rowset::RowSet& conjunto, const std::vector<rowset::Cell>& linha);

// The row at `posicao` (from 1, in the row set's output order); empty outside the row set.
std::string legendaDaPosicao(const rowset::RowSet& conjunto, std::size_t posicao);

// The column's caption in the statement's text export; empty when it has none.
std::string legendaDaColuna(const statements::ConjuntoQuadro& conjunto, const std::string& coluna);

}  // namespace edumetra::insight
