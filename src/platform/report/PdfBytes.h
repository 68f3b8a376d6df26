#pragma once
// A PDF document as bytes, for callers that write files their own way.

#include <QByteArray>

#include "platform/report/Document.h"
#include "platform/report/Output.h"

namespace edumetra::report {

// The PDF file's bytes (nothing is written). Throws std::runtime_error when it cannot be drawn.
QByteArray pdfBytes(const Document& document, const PdfOptions& options = {});

}  // namespace edumetra::report
