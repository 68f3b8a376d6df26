#pragma once
// Row-set layouts shared by the FUNDEB, FUNDEF and own-resource statements, and the way each
// part opens its row set.

#include "platform/rowset/RowSet.h"

namespace edumetra::statements {

// Closes the row set and opens it again, defining its fields first when it has none.
void preparaConjunto(rowset::RowSet& cds, void (*defineCampos)(rowset::RowSet&));

// ORDEM, GRUPO, SUBGRUPO, TITULO, VALOR1 (forecast), VALOR2 (collected).
void defineCamposReceitas(rowset::RowSet& cds);
// ORDEM, GRUPO, COLUNA1, COLUNA2, VALOR1, VALOR2: two captioned amounts per line.
void defineCamposResultado(rowset::RowSet& cds);
// QUADRO, ORDEM, GRUPO, SUBGRUPO, TITULO and DOTACAO, EMPENHADO, LIQUIDADO, PAGO, each
// followed by its percentage (…_PER).
void defineCamposAplicacao(rowset::RowSet& cds);

}  // namespace edumetra::statements
