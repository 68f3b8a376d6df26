#pragma once
// Report module of the summary statement (list entry "QUADRO 8"): part A, the revenues and
// minimum applications, in two columns side by side (lines up to 21 on the left, the others
// on the right); part B, the applications with their percentages, below; the signatures.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino9 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino9(const std::string& strConn,
                              const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // Part A's lines SEQ <= 21 ("DadosA1", the left column).
    rowset::RowSet cdsQ9A1{NomeConjunto(0)};
    // Part A's lines SEQ > 21 ("DadosA2", the right column).
    rowset::RowSet cdsQ9A2{NomeConjunto(1)};
    // Part B ("DadosB"), the rows the report itself runs over.
    rowset::RowSet cdsQ9B{NomeConjunto(2)};

    // The summary band with the signature regions; hidden when none of them shows.
    report::Band& ppSummaryBand1() { return Relatorio_.summary(); }

private:
    void montaCabecalho();
    void montaQuadroA();
    void montaColunaA(report::Report& coluna, double tamanhoGrupo);
    void montaGruposB();
    void montaDetalheB();
    void montaRodape();
    void ajustaResumo();
};

}  // namespace edumetra::reports
