#pragma once
// Report module of Quadro 2: earmarked education revenues, the section outside FUNDEB and
// the FUNDEB section, grouped by source of resources and application code with totals
// computed ahead, a grand total, and the federal complementation of FUNDEB as a sub-report.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino2 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino2(const std::string& strConn,
                              const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // The statement's rows as the last computation left them ("Dados" of the report).
    rowset::RowSet cdsQ2{NomeConjunto(0)};
    // The complementation rows VAAF, VAAT and VAAR ("Dados1" of the sub-report).
    rowset::RowSet cdsFundeb{NomeConjunto(1)};

    // Section title of the first group header, from the current row's QUADRO.
    void ppGroupHeaderBand1BeforePrint();

private:
    void montaCabecalho();
    void montaGrupoQuadro();
    void montaGruposFonte();
    void montaDetalhe();
    void montaResumo();
    report::SubReport& montaComplementacao(report::Band& resumo, double topo);

    report::Label* ppLblTitulo = nullptr;
};

}  // namespace edumetra::reports
