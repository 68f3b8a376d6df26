#pragma once
// Quadro 6: application of the municipality's own tax revenue in education, against the
// constitutional minimum of 25 %. Part A is the tax revenue base, part B the minimum and part C
// the expenditure from own resources with its deductions and net figures. Every figure comes
// from Quadros 1, 2, 3 and 5 computed into scratch row sets and read in memory.

#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

class TEnsinoQ6 {
public:
    TEnsinoQ6() = delete;

    // The list entry's computation: fills the result's row sets (the catalogue's, in its
    // order, created empty under their names) and their text-export columns.
    static void Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado);

    // Tax revenue base of part A (own taxes and both transfer lines, without the FUNDEB
    // retention), unrounded: updated forecast and collection up to the period end.
    struct Receitas {
        double ReceitaImpostosPrevista = 0;
        double ReceitaImpostosArrecadada = 0;
    };

    // Part A: the four revenue lines (ORDEM 1, 2, 2, 2); answers the two totals.
    static Receitas GeraQuadroA(ContextoCalculo& Contexto, rowset::RowSet& CDS);
    // Part B: one line, 25 % of the two totals; runs no computation.
    static void GeraQuadroB(ContextoCalculo& Contexto, rowset::RowSet& CDS,
                            const Receitas& receitas);
    // Part C: expenditure (ORDEM 2, 1, 3), deductions (20, 10, 25) and net lines (31, 30, 32),
    // in that order; percentages against the totals of part A.
    static void GeraQuadroC(ContextoCalculo& Contexto, rowset::RowSet& CDS,
                            const Receitas& receitas);

private:
    // Lines of part C: expenditure of Quadro 3 over two conditions, the FUNDEB retention of
    // Quadro 1, the financial income of Quadro 2, the FUNDEB retained and not applied
    // (Quadro 5 parts B and C), and a net line from the lines appended before.
    // Each line measures its percentages against `r`.
    static void LinhaDespesa(int Ordem, const std::string& Titulo, const std::string& Dotacao,
                             const std::string& Execucao, rowset::RowSet& D, const Receitas& r,
                             rowset::RowSet& CDS);
    static void LinhaRetencao(ContextoCalculo& Contexto, const Receitas& r, rowset::RowSet& CDS);
    static void LinhaGanhos(int Ordem, const std::string& Subgrupo, const std::string& Condicao,
                            rowset::RowSet& M, const Receitas& r, rowset::RowSet& CDS);
    static void LinhaFundebRetido(ContextoCalculo& Contexto, const Receitas& r,
                                  rowset::RowSet& CDS);
    static void LinhaLiquida(int Ordem, const std::string& Titulo, const std::string& Minuendo,
                             const std::string& Deducao, rowset::RowSet& Linhas, const Receitas& r,
                             rowset::RowSet& CDS);
};

}  // namespace edumetra::statements
