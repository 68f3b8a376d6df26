#pragma once
// Quadro 5: FUNDEB receipts (part A), retention and result (part B), expenditure and
// application percentages (part C) and the VAAT complementation applied in capital
// expenditure (part D) and in early-childhood education (part E). Every figure comes from
// Quadros 1, 2 and 3 computed into scratch row sets and read in memory.

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/PeriodoEnsino.h"

namespace edumetra::statements {

class TEnsinoQ5 {
public:
    TEnsinoQ5() = delete;

    // Period settings of this statement, handed on to the statements it runs.
    static inline PeriodoEnsino Periodo;

    // Receipt totals of the latest part A run (0 before the first): lines I to VIII and
    // lines I to VI (without VAAR). Part C measures its percentages against them.
    static inline double ReceitaPrevista = 0;
    static inline double ReceitaArrecadada = 0;
    static inline double ReceitaPrevistaSemVAAR = 0;
    static inline double ReceitaArrecadadaSemVAAR = 0;

    // Part A: FUNDEB receipts, lines 1 to 10 (ORDEM); sets the four receipt totals.
    static void GeraQuadroA(db::Connection& Conexao, rowset::RowSet& CDS);
    // Part B: retention to the fund, transfers received and the difference, lines 1 to 3.
    static void GeraQuadroB(db::Connection& Conexao, rowset::RowSet& CDS);
    // Part C: the seventeen expenditure lines (ORDEM 1-4, 10-12, 20-22, 30-32, 40-43).
    static void GeraQuadroC(db::Connection& Conexao, rowset::RowSet& CDS);
    // Parts D and E: one row each, the VAAT complementation applied.
    static void GeraQuadroD(db::Connection& Conexao, rowset::RowSet& CDS);
    static void GeraQuadroE(db::Connection& Conexao, rowset::RowSet& CDS);

    // VAAT complementation collected up to the period end (transfers plus financial income),
    // as a currency amount with four decimal places.
    static double ARRECADADO_VAAT(db::Connection& Conexao);

private:
    static void DefineCamposVAAT(rowset::RowSet& CDS);
    // Parts D and E: one row over the Quadro 3 rows passing the condition.
    static void GeraAplicacaoVAAT(db::Connection& Conexao, rowset::RowSet& CDS,
                                  const std::string& Titulo, const std::string& Condicao);
    // Part C's deduction and net lines.
    static void MontaLinhaC(int Ordem, rowset::RowSet& S, rowset::RowSet& CDS);
    static void MontaLiquidaC(int Ordem, const std::string& Minuendo,
                              const std::string& Deducoes, rowset::RowSet& CDS);
    // Copies the period settings into the embedded statements' settings.
    static void CopiaPeriodo();
};

}  // namespace edumetra::statements
