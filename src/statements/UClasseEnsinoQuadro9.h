#pragma once
// Summary statement ("QUADRO 8" of the list): the revenue bases and the minimum applications
// they call for (part A), and the expenditure applied with its percentages (part B). It reads
// no ledger rows itself: it runs Quadros 1, 5, 5.1, 6 and 7 and picks lines out of them.

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

class TEnsinoQ9 {
public:
    TEnsinoQ9() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Part A: QUADRO, SEQ, GRUPO, TITULO, VALOR (the amount as formatted text, or empty),
    // index order "SEQ".
    static void GeraQuadroA(ContextoCalculo& Contexto, rowset::RowSet& CDS);
    // Part B: QUADRO, ORDEM, GRUPO, TITULO and the six columns EMPENHADO, EMPENHADO_PER,
    // LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER, in the order appended.
    static void GeraQuadroB(ContextoCalculo& Contexto, rowset::RowSet& CDS);

private:
    static void DefineCamposA(rowset::RowSet& CDS);
    static void DefineCamposB(rowset::RowSet& CDS);
    // Part B's rows from Quadro 6 part C (own resources), Quadro 5 part C (FUNDEB) and
    // Quadro 5.1 part B (FUNDEF of earlier years).
    static void RecursosProprios(ContextoCalculo& Contexto, rowset::RowSet& CDS);
    static void Fundeb(ContextoCalculo& Contexto, rowset::RowSet& CDS);
    static void FundefAnteriores(ContextoCalculo& Contexto, rowset::RowSet& CDS);
};

}  // namespace edumetra::statements
