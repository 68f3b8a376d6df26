#pragma once
// Lays a report out into pages. The report's handlers run here, once per printed band.
// Page numbers "n de m" are filled in after the last page is known.

#include "platform/report/Document.h"

namespace edumetra::report {

class Report;

// With no rows in the report's pipeline: one page holding the report's no-data text.
Document layoutReport(Report& report);

// Fills every page-number item of the document with its page and the document's page count
// (again after documents were joined, so the numbers run over the whole).
void numberPages(Document& document);

}  // namespace edumetra::report
