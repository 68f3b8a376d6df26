#include "platform/report/Canvas.h"

#include <algorithm>

namespace edumetra::report {

namespace {

void drawItem(const DrawItem& item, Canvas& canvas) {
    switch (item.kind) {
    case ItemKind::Text: canvas.drawText(item); break;
    case ItemKind::Line: canvas.drawLine(item); break;
    case ItemKind::Rect: canvas.fillRect(item); break;
    case ItemKind::Image: canvas.drawImage(item); break;
    }
}

}  // namespace

void drawPages(const Document& document, Canvas& canvas, int first, int last) {
    const int count = static_cast<int>(document.pages.size());
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    canvas.beginDocument(document.page, count);
    for (int i = first; i <= last; ++i) {
        canvas.beginPage(i, pageSetupOf(document, i));
        for (const DrawItem& item : document.pages[static_cast<std::size_t>(i)].items)
            drawItem(item, canvas);
        canvas.endPage();
    }
    canvas.endDocument();
}

void drawDocument(const Document& document, Canvas& canvas) {
    drawPages(document, canvas, 0, static_cast<int>(document.pages.size()) - 1);
}

}  // namespace edumetra::report
