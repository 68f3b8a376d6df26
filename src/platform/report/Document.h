#pragma once
// A laid-out report: pages of drawing items in millimetres from the paper's top-left
// corner. Laying out (Layout.h) produces it; a canvas (Canvas.h) draws it.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "platform/report/FontTable.h"
#include "platform/report/Geometry.h"
#include "platform/report/PageSetup.h"

namespace edumetra::report {

enum class ItemKind { Text, Line, Rect, Image };

// Where a printed value came from: the row set (by name), its row (from 1, in the row set's
// visible order) and the field; for a sum, the rows `row` to `lastRow` it adds. Empty for
// what neither a data field nor a sum printed.
struct ValueOrigin {
    std::string rowSet;
    std::size_t row = 0;
    std::string field;
    std::size_t lastRow = 0;  // a sum's last row; 0 for a single row's value

    bool empty() const { return row == 0; }
    bool operator==(const ValueOrigin&) const = default;
};

struct DrawItem {
    ItemKind kind = ItemKind::Text;
    // Text, Rect, Image: the box. Line: from box.topLeft() to box.bottomRight().
    QRectF box;
    // Text: the lines, already wrapped, drawn from the top of the box lineHeight apart.
    QStringList lines;
    FontSpec font;
    Align align = Align::Left;
    bool wrap = false;
    double lineHeight = 0;
    double penWidth = 0;  // Line: points
    QColor color = Qt::black;
    QImage image;
    // Page number: `pattern` with %1 = page, %2 = page count, filled in once all pages are known.
    bool pageNumber = false;
    QString pattern;
    // Text printed by a data field or a sum: the rows and field it shows.
    ValueOrigin origin;

    QString text() const { return lines.join(u'\n'); }
    void translate(double dx, double dy) { box.translate(dx, dy); }
};

struct Page {
    std::vector<DrawItem> items;
    double bodyTop = 0;  // where the body begins, under the page header
    // The page's own paper when it differs from the document's (a document joined from reports
    // of different orientations).
    std::optional<PageSetup> setup{};
};

struct Document {
    PageSetup page;
    std::vector<Page> pages;
    // The first page of each part of a joined document, with its title: the PDF's outline.
    std::vector<std::pair<int, QString>> outline;
};

// The paper of page `index` (from 0).
const PageSetup& pageSetupOf(const Document& document, int index);

// The text item printed from data that covers `point` (millimetres from the paper's top-left
// corner) on page `page` (from 0); nullptr when there is none.
const DrawItem* valueAt(const Document& document, int page, QPointF point);

}  // namespace edumetra::report
