#pragma once
// Estimated ten-day transfer (list entry "QUADRO 7"): the money transferred to education up
// to the period end against the revenue from taxes and tax transfers of Quadro 1, and whether
// it reaches the 25 % index. Four short lines, values already formatted for printing.

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

// The ledger's transfers (P) to education applications from own sources, up to the period end
// (binds :DATAFIM): the joins of their query, bank account (C) and entity (E), and its WHERE
// clause.
inline constexpr const char* kJuncoesRepasses =
    " LEFT JOIN DESCON C ON C.CONTA = P.CONTA"
    " LEFT JOIN TABEMPRESA E ON E.EMPRESA = P.UG";
inline constexpr const char* kFiltroRepasses =
    " WHERE P.BALCO LIKE '8991102%'"
    " AND P.IE > 3 AND P.IE < 33"
    " AND P.DATAE <= :DATAFIM"
    " AND COALESCE(C.VINGRUPO, P.VINGRUPO) LIKE '2%'"
    " AND P.FONGRUPO IN ('01')";

class TEnsinoQ8 {
public:
    TEnsinoQ8() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Fills CDS (QUADRO, SEQ, TITULO, VALOR) with the revenue, the transfers, the percentage
    // and the conclusion, in that order; fields are defined only when CDS has none.
    static void GeraQuadro(ContextoCalculo& Contexto, rowset::RowSet& CDS);

private:
    static void DefineCampos(rowset::RowSet& CDS);
    // Line 50 ("TOTAL DE RECEITAS") of Quadro 1, column ACUMULADO; 0 without that line.
    static double ReceitaArrecadada(ContextoCalculo& Contexto);
    // Transfers to education up to the period end, divided by Divisor and rounded.
    static double ValorRepasses(ContextoCalculo& Contexto);
    static void AdicionaLinha(int Seq, const std::string& Titulo, const std::string& Valor,
                              rowset::RowSet& CDS);
};

// Texts of the percentage line: 12.5 -> "12,50 %" (the sign is literal; no scaling).
std::string formataPercentual(double percentual);

}  // namespace edumetra::statements
