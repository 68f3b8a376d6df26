#pragma once
// Quadro 1: tax revenues and tax transfers (the base of the education minimums) and the
// deductions withheld from the transfers to form FUNDEB.

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"
#include "statements/FiltrosQuadro1.h"
#include "statements/JuncaoReceita.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

// The join of every ledger query (P) of the statement: the revenue code's register (R), for
// the code's name.
inline constexpr const char* kJuncaoReceitaQ1 = kJuncaoNomeReceita;

class TEnsinoQ1 {
public:
    TEnsinoQ1() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Fills CDS with the lines of the statement, index order "QUADRO;SEQ;RECEITA".
    static void GeraQuadro(ContextoCalculo& Contexto, rowset::RowSet& CDS);

private:
    static void DefineCampos(rowset::RowSet& CDS);
    static void MontaLinhas(int Quadro, int Seq, const std::string& Titulo,
                            const FiltrosLinha& filtros, rowset::RowSet& CDS,
                            ContextoCalculo& Contexto);
    static void TotalizaLinha(int Seq, const std::string& Formula, rowset::RowSet& CDS);
    static void Legenda(int Quadro, int Seq, const std::string& Titulo, rowset::RowSet& CDS);
};

}  // namespace edumetra::statements
