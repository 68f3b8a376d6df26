#include "support/CanvasText.h"

#include <algorithm>
#include <cmath>

namespace edumetra::fixtures {

using report::RecordedItem;
using report::RecordingCanvas;

namespace {

bool isText(const RecordedItem& item) { return item.kind == report::ItemKind::Text; }

}  // namespace

std::vector<const RecordedItem*> textItems(const RecordingCanvas& canvas, int page,
                                           const QString& text) {
    std::vector<const RecordedItem*> found;
    for (const RecordedItem& item : canvas.items(page))
        if (isText(item) && item.text == text) found.push_back(&item);
    return found;
}

std::vector<const RecordedItem*> textItems(const RecordingCanvas& canvas, const QString& text) {
    std::vector<const RecordedItem*> found;
    for (int page = 0; page < canvas.pageCount(); ++page) {
        const auto onPage = textItems(canvas, page, text);
        found.insert(found.end(), onPage.begin(), onPage.end());
    }
    return found;
}

std::vector<TextOnPage> textItemsWithPage(const RecordingCanvas& canvas, const QString& text) {
    std::vector<TextOnPage> found;
    for (int page = 0; page < canvas.pageCount(); ++page)
        for (const RecordedItem* item : textItems(canvas, page, text))
            found.push_back({page, item});
    return found;
}

QStringList lineTexts(const RecordingCanvas& canvas, int page, const QString& text) {
    const auto anchors = textItems(canvas, page, text);
    if (anchors.empty()) return {};
    const double top = anchors.front()->box.top();
    std::vector<const RecordedItem*> line;
    for (const RecordedItem& item : canvas.items(page))
        if (isText(item) && std::abs(item.box.top() - top) < 1e-6) line.push_back(&item);
    std::stable_sort(line.begin(), line.end(),
                     [](auto* a, auto* b) { return a->box.left() < b->box.left(); });
    QStringList texts;
    for (const RecordedItem* item : line) texts << item->text;
    return texts;
}

}  // namespace edumetra::fixtures
