#include "platform/report/Printer.h"

#include <algorithm>
#include <stdexcept>

#include <QPainter>
#include <QPrinter>

#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/PainterCanvas.h"
#include "platform/report/Report.h"

namespace edumetra::report {

void configurePrinter(QPrinter& printer, const PageSetup& page) {
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(page));
}

void renderTo(const Document& document, QPrinter& printer) {
    printer.setFullPage(true);
    int first = 0;
    int last = static_cast<int>(document.pages.size()) - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = std::min(last, printer.toPage() - 1);
    }
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Não foi possível iniciar a impressão.");
    PainterCanvas canvas(painter, &printer);
    drawPages(document, canvas, first, last);
    painter.end();
}

void renderTo(Report& report, QPrinter& printer) { renderTo(layoutReport(report), printer); }

}  // namespace edumetra::report
