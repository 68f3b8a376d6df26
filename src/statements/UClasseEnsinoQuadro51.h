#pragma once
// Quadro 5.1: FUNDEF resources left over from earlier fiscal years — the balance and its
// financial income (part A), what was spent from them (part B) and what is left (part C).

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"
#include "statements/FiltrosQuadro51.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

class TEnsinoQ51 {
public:
    TEnsinoQ51() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Resources to apply in the year (part A), and the net committed expenditure (part B).
    struct Totais {
        double TotalAplicar = 0;
        double TotalEmpenhadoLiquido = 0;
    };

    // Lines 1 to 3 (ORDEM, TITULO, VALOR), index order "ORDEM"; answers TotalAplicar.
    // Throws std::invalid_argument when the fiscal year is not a four-digit year.
    static Totais GeraQuadroA(ContextoCalculo& Contexto, rowset::RowSet& CDS);
    // Application, deduction and net lines in the order appended; the percentages are of
    // part A's TotalAplicar. Sets TotalEmpenhadoLiquido of `totais`.
    static void GeraQuadroB(ContextoCalculo& Contexto, rowset::RowSet& CDS, Totais& totais);
    // The balance still to apply, from the two totals.
    static void GeraQuadroC(ContextoCalculo& Contexto, rowset::RowSet& CDS, const Totais& totais);

private:
    static void DefineCamposValor(rowset::RowSet& CDS);
    static void LinhaValor(int Ordem, const std::string& Titulo, double Valor, rowset::RowSet& CDS);
    static double SaldoAnterior(ContextoCalculo& Contexto);
    static void MontaLinha(const LinhaQ51B& linha, rowset::RowSet& Q, double TotalAplicar,
                           rowset::RowSet& CDS);
    // Answers the line's net committed amount.
    static double MontaLinhaLiquida(const LinhaLiquidaQ51& linha, rowset::RowSet& Q,
                                    double TotalAplicar, rowset::RowSet& CDS);
};

}  // namespace edumetra::statements
