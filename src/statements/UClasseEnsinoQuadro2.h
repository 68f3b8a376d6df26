#pragma once
// Quadro 2: earmarked education revenues (transfers and financial income, outside FUNDEB
// and FUNDEB) and the federal complementation of FUNDEB (VAAF, VAAT, VAAR).

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"
#include "statements/FiltrosQuadro2.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

// The joins of a detail line's ledger queries (P): source group (F), application (V), revenue
// code (R), budget line (D), commitment (E) and the entry's category (T: the ledger's own,
// else the commitment's, the budget line's, the previous year's commitment's).
inline constexpr const char* kJuncoesDetalheQ2 =
    " LEFT JOIN FONGRUPO F ON F.FONGRUPO = P.FONGRUPO"
    " LEFT JOIN VINCODIGO V ON V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO"
    " LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') AND R.RDB$DB_KEY = "
    "(SELECT FIRST 1 R1.RDB$DB_KEY FROM RECTAB R1 WHERE R1.CODRENUMERO = R.CODRENUMERO "
    "ORDER BY R1.NOMRE NULLS LAST, R1.RDB$DB_KEY)"
    " LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES"
    " LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP"
    " LEFT JOIN TABCATEC T ON T.CATEC = COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)";
// The same joins for a query reading the classification as the context says: over the
// ledger's sums the category is resolved there, without the budget line and commitment.
std::string juncoesDetalheQ2(const ClassificacaoDespesa& classificacao);

class TEnsinoQ2 {
public:
    TEnsinoQ2() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Fills CDS with the detail rows of the four lines (QUADRO 1: SEQ 1 and 2; QUADRO 2:
    // SEQ 3 and 4), index order "QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE".
    // tipo is the forecast-source setting ("O" budget, "C" collection schedule); both give
    // the forecasts of the budget accounts, so it does not change the result.
    static void GeraQuadro(ContextoCalculo& Contexto, rowset::RowSet& CDS, const std::string& tipo);

    // Fills CDS with one row per complementation (QUADRO 3, SEQ 22 VAAF, 23 VAAT, 24 VAAR),
    // zeros included, index order "QUADRO;SEQ".
    static void GeraQuadro2(ContextoCalculo& Contexto, rowset::RowSet& CDS);

private:
    static void DefineCampos(rowset::RowSet& CDS);
    static void DefineCamposComplementacao(rowset::RowSet& CDS);
    // Quadro 1 or 2: grouped detail rows merged by source, application, code and category;
    // Quadro 3: the single row of a complementation line.
    static void MontaLinhas(int Quadro, int Seq, const std::string& Titulo,
                            const FiltrosLinhaQ2& filtros, rowset::RowSet& CDS,
                            ContextoCalculo& Contexto);
    static void MontaDetalhe(int Quadro, int Seq, const std::string& Titulo,
                             const FiltrosLinhaQ2& filtros, rowset::RowSet& CDS,
                             ContextoCalculo& Contexto);
    static void MontaComplementacao(int Seq, const std::string& Titulo,
                                    const FiltrosLinhaQ2& filtros, rowset::RowSet& CDS,
                                    ContextoCalculo& Contexto);
};

}  // namespace edumetra::statements
