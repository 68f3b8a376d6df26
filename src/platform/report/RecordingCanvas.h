#pragma once
// A canvas that keeps what was drawn, page by page, for tests and diagnostics.

#include <vector>

#include "platform/report/Canvas.h"

namespace edumetra::report {

struct RecordedItem {
    ItemKind kind = ItemKind::Text;
    QString family;  // as the layout asked for it
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    QRectF box;    // millimetres from the paper's top-left corner
    QString text;  // lines joined by '\n'
    double penWidth = 0;
    QColor color;
};

class RecordingCanvas : public Canvas {
public:
    void beginDocument(const PageSetup& page, int pageCount) override;
    void beginPage(int index, const PageSetup& page) override;
    void drawText(const DrawItem& text) override;
    void drawLine(const DrawItem& line) override;
    void fillRect(const DrawItem& rect) override;
    void drawImage(const DrawItem& image) override;
    void endPage() override {}
    void endDocument() override {}

    const PageSetup& page() const { return page_; }
    // The paper page `page` was drawn on.
    const PageSetup& page(int page) const { return setups_.at(static_cast<std::size_t>(page)); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<RecordedItem>& items(int page) const {
        return pages_.at(static_cast<std::size_t>(page));
    }
    // The texts drawn on a page, in drawing order.
    QStringList texts(int page) const;
    // The first text item on `page` whose text equals `text`; nullptr when none.
    const RecordedItem* findText(int page, const QString& text) const;

private:
    void record(const DrawItem& item);

    PageSetup page_;
    std::vector<std::vector<RecordedItem>> pages_;
    std::vector<PageSetup> setups_;
};

}  // namespace edumetra::report
