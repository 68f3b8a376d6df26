#pragma once
// Putting a report in a PDF file (paper is platform/report/Printer.h, which needs Qt's print
// support and through it Qt Widgets).

#include <QString>

#include "platform/report/Document.h"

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

}  // namespace edumetra::report
