#pragma once
// Quadro 3: budget expenditure of function 12 (education) by sub-function, source of
// resources, application code and expenditure category, in two sections: the typical and
// the atypical education sub-functions.

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"
#include "statements/FiltrosQuadro3.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

// The joins of a section's ledger query (P): source group (F), application (V), budget line
// (D), commitment (E), the entry's category (T) and its sub-function (S). Over the ledger's
// sums the budget line and commitment are not joined: the classification is resolved there.
std::string juncoesQuadro3(const ClassificacaoDespesa& classificacao = classificacaoNoDiario());

class TEnsinoQ3 {
public:
    TEnsinoQ3() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Appends the rows of both sections to CDS, index order
    // "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC". QUADRO "3" (the statement's
    // own report) leaves out category 3.3.90.47.12 and the budget lines of modalities 71, 73
    // and 74 from the execution columns; any other value (other statements pass "") keeps them.
    static void GeraQuadro(ContextoCalculo& Contexto, rowset::RowSet& CDS,
                           const std::string& QUADRO);

private:
    static void DefineCampos(rowset::RowSet& CDS);
    static void MontaLinhas(int Quadro, int Seq, const std::string& Titulo,
                            const FiltrosSecaoQ3& filtros, rowset::RowSet& CDS,
                            ContextoCalculo& Contexto);
};

}  // namespace edumetra::statements
