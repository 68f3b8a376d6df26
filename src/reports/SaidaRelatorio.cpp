/*
 * Each device lays the report out into a document, then writes it to a PDF file, stores it in the
 * caller's document, or records its drawing.
 */
#include "reports/SaidaRelatorio.h"

#include "platform/report/Canvas.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "reports/GravaPdf.h"

namespace edumetra::reports {

void SaidaPdf::imprime(report::Report& relatorio, const std::string& titulo) {
    report::PdfOptions opcoes;
    opcoes.title = QString::fromStdString(titulo);
    gravaPdf(report::layoutReport(relatorio), caminho_, opcoes);
}

void SaidaDocumento::imprime(report::Report& relatorio, const std::string&) {
    destino_ = report::layoutReport(relatorio);
}

void SaidaGravacao::imprime(report::Report& relatorio, const std::string&) {
    documento_ = report::layoutReport(relatorio);
    // A fresh canvas keeps only the last print's drawing, while impressoes_ goes on counting them
    // all.
    canvas_ = report::RecordingCanvas();
    report::drawDocument(documento_, canvas_);
    ++impressoes_;
}

}  // namespace edumetra::reports
