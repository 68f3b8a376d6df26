#pragma once
// Putting a report on paper or in a PDF file.

#include <QString>

#include "platform/report/Document.h"

class QPrinter;

namespace edumetra::report {

class Report;

struct PdfOptions {
    QString creator = QStringLiteral("Zelorin");
    QString author = QStringLiteral("Zelorin");
    QString title = QStringLiteral("NUVA");
    int resolution = 1200;
};

// Writes the pages to `path` through a temporary file renamed over it once complete, so an
// existing file is never left half-written. Throws std::runtime_error (Portuguese message)
// when the file cannot be written.
void writePdf(const Document& document, const QString& path, const PdfOptions& options = {});
void writePdf(Report& report, const QString& path, const PdfOptions& options = {});

// Sets the printer's paper and orientation from the page setup, full page (origin at the
// paper's corner, the report keeps its own margins).
void configurePrinter(QPrinter& printer, const PageSetup& page);

// Paints the document on a printer, honouring the printer's page range; this is also what a
// QPrintPreviewDialog's paintRequested handler calls.
void renderTo(const Document& document, QPrinter& printer);
// Lays the report out (its handlers run) and paints it.
void renderTo(Report& report, QPrinter& printer);

}  // namespace edumetra::report
