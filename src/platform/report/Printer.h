#pragma once
// Putting a report on paper: the system's printers and Qt's print preview.

#include "platform/report/Document.h"

class QPrinter;

namespace edumetra::report {

class Report;

// Sets the printer's paper and orientation from the page setup, full page (origin at the
// paper's corner, the report keeps its own margins).
void configurePrinter(QPrinter& printer, const PageSetup& page);

// Paints the document on a printer, honouring the printer's page range; this is also what a
// QPrintPreviewDialog's paintRequested handler calls.
void renderTo(const Document& document, QPrinter& printer);
// Lays the report out (its handlers run) and paints it.
void renderTo(Report& report, QPrinter& printer);

}  // namespace edumetra::report
