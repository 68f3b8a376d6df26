#pragma once
// Report module of Quadro 5.1: FUNDEF resources of earlier years. The resources to apply
// (part A) head the statement, the expenditure table (part B) is the report's data, and the
// balance still to apply (part C) closes it above the signatures.
//
// The ledger date check is the one every module runs: when the ledger is not posted up to
// the end month, imprime raises the usual message and nothing is computed or printed.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino51 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino51(const std::string& strConn,
                               const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // The three parts as the last computation left them: A ("ppQ51A", sub-report atop the
    // statement), B ("ppQ51B", the report's data) and C ("ppQ51C", sub-report of the summary).
    rowset::RowSet cdsQ51A{NomeConjunto(0)};
    rowset::RowSet cdsQ51B{NomeConjunto(1)};
    rowset::RowSet cdsQ51C{NomeConjunto(2)};

private:
    void montaCabecalho();
    void montaGrupoQuadro();
    void montaGruposAplicacao();
    void montaDetalhe();
    void montaResumo();
};

}  // namespace edumetra::reports
