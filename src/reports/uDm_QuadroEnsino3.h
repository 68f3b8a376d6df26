#pragma once
// Report module of Quadro 3: budget expenditure on education, typical and atypical
// sub-functions each from a new page, grouped by sub-function, source of resources and
// application code, with alternate detail lines shaded.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino3 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino3(const std::string& strConn,
                              const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // The statement's rows as the last computation left them ("Dados" of the report).
    rowset::RowSet cdsQ3{NomeConjunto(0)};

    // Inverts the shading behind the detail line, so shaded and plain lines alternate.
    void ppDetailBand1BeforePrint();

private:
    void montaCabecalho();
    void montaTitulo(report::Band& cab);
    void montaColunas(report::Band& cab);
    void montaGrupos();
    void montaDetalhe();
    void montaResumo();

    report::Shape* ppShape2 = nullptr;
};

}  // namespace edumetra::reports
