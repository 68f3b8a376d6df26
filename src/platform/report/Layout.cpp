#include "platform/report/Layout.h"

#include "platform/report/FlowBuilder.h"
#include "platform/report/Paginator.h"
#include "platform/report/Report.h"

namespace edumetra::report {

namespace {

Document noDataDocument(const Report& report, const TextMetrics& metrics) {
    Document document;
    document.page = report.page();
    const PageSetup& page = report.page();
    DrawItem message;
    message.kind = ItemKind::Text;
    message.font = report.noDataFont();
    message.align = Align::Center;
    message.lineHeight = metrics.lineHeightMm(message.font);
    message.lines = QStringList{report.noDataText()};
    message.box = QRectF(page.marginLeft, (page.paperHeight - message.lineHeight) / 2,
                         page.printableWidth(), message.lineHeight);
    Page pagina;
    pagina.items.push_back(message);
    document.pages.push_back(std::move(pagina));
    return document;
}

}  // namespace

Document layoutReport(Report& report) {
    const TextMetrics metrics;
    LayoutSession session{metrics, {}};
    FlowBuilder builder(report, session);
    const Flow flow = builder.build();
    if (!builder.hasRows()) return noDataDocument(report, metrics);
    Paginator paginator(
        report.page(), report.pageFooter().visible() ? report.pageFooter().height() : 0,
        [&](int row) { return builder.instantiate(report.pageHeader(), row); },
        [&](int row) { return builder.instantiate(report.pageFooter(), row); });
    paginator.run(flow);
    return paginator.finish();
}

}  // namespace edumetra::report
