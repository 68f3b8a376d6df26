#include "platform/report/RecordingCanvas.h"

namespace edumetra::report {

void RecordingCanvas::beginDocument(const PageSetup& page, int) {
    page_ = page;
    pages_.clear();
    setups_.clear();
}

void RecordingCanvas::beginPage(int, const PageSetup& page) {
    pages_.emplace_back();
    setups_.push_back(page);
}

void RecordingCanvas::record(const DrawItem& item) {
    RecordedItem r;
    r.kind = item.kind;
    r.family = item.font.family;
    r.pointSize = item.font.pointSize;
    r.bold = item.font.bold;
    r.italic = item.font.italic;
    r.align = item.align;
    r.box = item.box;
    r.text = item.kind == ItemKind::Text ? item.text() : QString();
    r.penWidth = item.penWidth;
    r.color = item.color;
    pages_.back().push_back(std::move(r));
}

void RecordingCanvas::drawText(const DrawItem& text) { record(text); }
void RecordingCanvas::drawLine(const DrawItem& line) { record(line); }
void RecordingCanvas::fillRect(const DrawItem& rect) { record(rect); }
void RecordingCanvas::drawImage(const DrawItem& image) { record(image); }

QStringList RecordingCanvas::texts(int page) const {
    QStringList out;
    for (const RecordedItem& item : items(page))
        if (item.kind == ItemKind::Text) out << item.text;
    return out;
}

const RecordedItem* RecordingCanvas::findText(int page, const QString& text) const {
    for (const RecordedItem& item : items(page))
        if (item.kind == ItemKind::Text && item.text == text) return &item;
    return nullptr;
}

}  // namespace edumetra::report
