#pragma once
// Quadro 4: financial movement of the money earmarked for education, by entity, bank
// account and application (section 1) and by source of resources (section 2): opening
// balance, entries and exits of the year and closing balance with its debit/credit mark.

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ConsultasQuadro4.h"
#include "statements/ContextoCalculo.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

class TEnsinoQ4 {
public:
    TEnsinoQ4() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Appends the seven lines to CDS (fields defined when it has none), index order
    // "UG;ADM;SEQ;FONGRUPO;GRUPO;TITULO;VINGRUPO;VINCODIGO".
    static void GeraQuadro(ContextoCalculo& Contexto, rowset::RowSet& CDS);

private:
    static void DefineCampos(rowset::RowSet& CDS);
    static void MontaLinhas(int Quadro, int Seq, const std::string& Grupo,
                            const std::string& Titulo, const std::string& FiltroSaldoAnt,
                            const std::string& FiltroMov, rowset::RowSet& CDS,
                            ContextoCalculo& Contexto);
    static bool Localiza(int Quadro, const std::string& Grupo, const std::string& Titulo,
                         const MovimentoQ4& m, rowset::RowSet& CDS);
    static void IncluiLinha(int Quadro, int Seq, const std::string& Grupo,
                            const std::string& Titulo, const MovimentoQ4& m, double SaldoAnt,
                            double Entradas, double Saidas, const char* TipoAnt,
                            rowset::RowSet& CDS);
    static void CalculaSaldos(rowset::RowSet& CDS);
};

}  // namespace edumetra::statements
