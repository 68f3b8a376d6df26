#pragma once
// Quadro 5.1: FUNDEF resources left over from earlier fiscal years — the balance and its
// financial income (part A), what was spent from them (part B) and what is left (part C).

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/FiltrosQuadro51.h"
#include "statements/PeriodoEnsino.h"

namespace edumetra::statements {

class TEnsinoQ51 {
public:
    TEnsinoQ51() = delete;

    // Period settings of this statement; part A reads Exercicio and Divisor, and all four are
    // passed on to Quadros 2 and 3.
    static inline PeriodoEnsino Periodo;
    // Resources to apply in the year (part A), and the net committed expenditure (part B).
    static inline double TotalAplicar = 0;
    static inline double TotalEmpenhadoLiquido = 0;

    // Lines 1 to 3 (ORDEM, TITULO, VALOR), index order "ORDEM"; sets TotalAplicar.
    // Throws std::invalid_argument when Exercicio is not a four-digit year.
    static void GeraQuadroA(db::Connection& Conexao, rowset::RowSet& CDS);
    // Application, deduction and net lines in the order appended; the percentages are of
    // TotalAplicar (part A first). Sets TotalEmpenhadoLiquido.
    static void GeraQuadroB(db::Connection& Conexao, rowset::RowSet& CDS);
    // The balance still to apply, from the two totals.
    static void GeraQuadroC(db::Connection& Conexao, rowset::RowSet& CDS);

private:
    static void DefineCamposValor(rowset::RowSet& CDS);
    static void LinhaValor(int Ordem, const std::string& Titulo, double Valor, rowset::RowSet& CDS);
    static double SaldoAnterior(db::Connection& Conexao);
    static void MontaLinha(const LinhaQ51B& linha, rowset::RowSet& Q, rowset::RowSet& CDS);
    static void MontaLinhaLiquida(const LinhaLiquidaQ51& linha, rowset::RowSet& Q,
                                  rowset::RowSet& CDS);
};

}  // namespace edumetra::statements
