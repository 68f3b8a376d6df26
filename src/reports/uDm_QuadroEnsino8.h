#pragma once
// Report module of the estimated ten-day transfer (list entry "QUADRO 7"): four caption/value
// lines on a portrait page, then the signatures.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino8 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino8(const std::string& strConn,
                              const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // The statement's lines as the last computation left them ("Dados" of the report); its
    // four fields QUADRO, SEQ, TITULO and VALOR are defined with the module.
    rowset::RowSet cdsQ8{NomeConjunto(0)};

private:
    void montaCabecalho();
    void montaDetalhe();
    void montaRodape();
};

}  // namespace edumetra::reports
