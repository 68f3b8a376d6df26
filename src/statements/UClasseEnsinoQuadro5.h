#pragma once
// Quadro 5: FUNDEB receipts (part A), retention and result (part B), expenditure and
// application percentages (part C) and the VAAT complementation applied in capital
// expenditure (part D) and in early-childhood education (part E). Every figure comes from
// Quadros 1, 2 and 3 computed into scratch row sets and read in memory.

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

class TEnsinoQ5 {
public:
    TEnsinoQ5() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Receipt totals of part A: lines I to VIII and lines I to VI (without VAAR). Part C
    // measures its percentages against them (all 0: no percentages).
    struct Receitas {
        double ReceitaPrevista = 0;
        double ReceitaArrecadada = 0;
        double ReceitaPrevistaSemVAAR = 0;
        double ReceitaArrecadadaSemVAAR = 0;
    };

    // Part A: FUNDEB receipts, lines 1 to 10 (ORDEM); answers the four receipt totals.
    static Receitas GeraQuadroA(ContextoCalculo& Contexto, rowset::RowSet& CDS);
    // Part B: retention to the fund, transfers received and the difference, lines 1 to 3.
    static void GeraQuadroB(ContextoCalculo& Contexto, rowset::RowSet& CDS);
    // Part C: the seventeen expenditure lines (ORDEM 1-4, 10-12, 20-22, 30-32, 40-43).
    static void GeraQuadroC(ContextoCalculo& Contexto, rowset::RowSet& CDS,
                            const Receitas& receitas);
    // Parts D and E: one row each, the VAAT complementation applied.
    static void GeraQuadroD(ContextoCalculo& Contexto, rowset::RowSet& CDS);
    static void GeraQuadroE(ContextoCalculo& Contexto, rowset::RowSet& CDS);

    // VAAT complementation collected up to the period end (transfers plus financial income),
    // as a currency amount with four decimal places.
    static double ARRECADADO_VAAT(ContextoCalculo& Contexto);

private:
    static void DefineCamposVAAT(rowset::RowSet& CDS);
    // Parts D and E: one row over the Quadro 3 rows passing the condition.
    static void GeraAplicacaoVAAT(ContextoCalculo& Contexto, rowset::RowSet& CDS,
                                  const std::string& Titulo, const std::string& Condicao);
    // Part C's deduction and net lines.
    static void MontaLinhaC(int Ordem, rowset::RowSet& S, const Receitas& receitas,
                            rowset::RowSet& CDS);
    static void MontaLiquidaC(int Ordem, const std::string& Minuendo, const std::string& Deducoes,
                              const Receitas& receitas, rowset::RowSet& CDS);
};

}  // namespace edumetra::statements
