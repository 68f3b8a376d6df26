#pragma once
// Report module of Quadro 1: tax revenues, base of the education minimums.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino1 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino1(const std::string& strConn,
                              const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // The statement's rows as the last computation left them ("Dados" of the report).
    rowset::RowSet cdsQ1{NomeConjunto(0)};

    // Caption and total rows (a caption within its first ten characters) print bold.
    void ppDetailBand1BeforePrint();

private:
    void montaCabecalho();
    void montaGrupo();
    void montaDetalhe();

    report::DataField* campoTitulo_ = nullptr;
    report::DataField* valores_[3] = {};
};

}  // namespace edumetra::reports
