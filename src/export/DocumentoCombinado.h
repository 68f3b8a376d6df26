#pragma once
// One document out of several laid-out reports: a contents page listing each report with the
// page it starts on, then the reports in order, page numbers running over the whole.

#include <string>
#include <vector>

#include "platform/report/Document.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::exports {

struct ParteDocumento {
    std::string titulo;  // as listed on the contents page
    const report::Document* documento = nullptr;
};

struct CapaDocumento {
    std::string entidade;
    std::string titulo;   // e.g. "Demonstrativos do Ensino"
    std::string periodo;  // e.g. "Período: 01/01/2024  até  31/03/2024"
    std::string unidade;  // e.g. "R$ 1"
};

// The cover of the batch of every statement over the period of `pedido` (its year, dates and
// unit), as the command line and the desktop print it.
CapaDocumento capaDosQuadros(const std::string& entidade, const statements::PedidoQuadro& pedido);

// The contents page(s), then every part. Each page of a part keeps the part's paper and
// orientation; the contents take the first part's (A4 landscape without parts). The outline
// names the first page of each part.
report::Document combinaDocumentos(const std::vector<ParteDocumento>& partes,
                                   const CapaDocumento& capa);

}  // namespace edumetra::exports
