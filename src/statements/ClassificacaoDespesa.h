#pragma once
// How a ledger query (P) reads an expense entry's classification: its function, sub-function,
// category and the modality of its budget line. Read from the ledger itself, each is resolved
// through the entry's budget line (D = DESDIS) and commitment (E = DESPES), joined for the
// purpose; the ledger's sums carry them resolved already, in columns of their own.

#include <string>

namespace edumetra::statements {

struct ClassificacaoDespesa {
    std::string funcao, subfuncao, categoria, modalidade;
    std::string juncoes;  // the registers' joins the expressions need (begins with a space), or ""
};

// The COALESCE chains over the ledger, the budget line and the commitment, with their joins.
const ClassificacaoDespesa& classificacaoNoDiario();
// The resolved columns of the ledger's sums (FUNCAO, SUBFUNCAO, CATEC, MODALIDADE), no join.
const ClassificacaoDespesa& classificacaoNasSomas();

}  // namespace edumetra::statements
