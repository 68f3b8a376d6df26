#pragma once
// Report module of Quadro 5: applications of FUNDEB resources. The receipts (part A) and the
// retention result (part B) side by side atop the expenditure table (part C), grouped by
// line group and deduction sub-group; the VAAT complementation applied (parts D and E) and
// the signatures in the summary.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino5 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino5(const std::string& strConn,
                              const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // The five parts as the last computation left them: receipts (sub-report A), retention
    // and result (sub-report B), expenditure (the report's own data), VAAT applied in capital
    // expenditure and in early-childhood education (sub-reports D and E).
    rowset::RowSet cdsQ5A{NomeConjunto(0)};
    rowset::RowSet cdsQ5B{NomeConjunto(1)};
    rowset::RowSet cdsQ5C{NomeConjunto(2)};
    rowset::RowSet cdsQ5D{NomeConjunto(3)};
    rowset::RowSet cdsQ5E{NomeConjunto(4)};

    // The VAAT complementation collected, as sub-report D prints it.
    std::string VaatArrecadado() const;

    void
    ppGroupFooterBand1BeforePrint();  // part A's group footer: receipt totals but for the minimum
    void ppGroupHeaderBand1BeforePrint();  // part A's group header: column captions
    void ppGroupFooterBand4BeforePrint();  // GRUPO footer: the footnotes after the net lines
    void ppGroupHeaderBand5BeforePrint();  // SUBGRUPO header: only for a sub-group caption

protected:
    void VinculaResultado(const statements::ResultadoQuadro& resultado) override;

private:
    void montaCabecalho();
    void montaGrupoQuadro();
    void montaReceitas(report::Band& banda);
    void montaGrupoDespesas();
    void montaDetalhe();
    void montaResumo();

    report::Band* cabecalhoReceitas_ = nullptr;
    report::Band* rodapeReceitas_ = nullptr;
    report::Band* rodapeGrupo_ = nullptr;
    report::Band* cabecalhoSubgrupo_ = nullptr;
    report::Label* PP_VAAT_ARRECADADO = nullptr;
};

}  // namespace edumetra::reports
