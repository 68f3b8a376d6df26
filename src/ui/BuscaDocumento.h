#pragma once
// Finding a text in a laid-out document: where each printed text that contains it stands.

#include <vector>

#include <QRectF>
#include <QString>

#include "platform/report/Document.h"

namespace edumetra::ui {

struct Ocorrencia {
    int pagina = 0;  // from 1
    QRectF caixa;    // the printed text's box, millimetres from the paper's corner
};

// Every printed text that contains `texto` (ignoring letter case and accents), in page order
// and, within a page, from top to bottom and left to right. Blank `texto` finds nothing.
std::vector<Ocorrencia> localizaNoDocumento(const report::Document& documento,
                                            const QString& texto);

}  // namespace edumetra::ui
