#include "platform/report/Components.h"

#include <algorithm>

#include <QByteArray>
#include <QImage>

#include "platform/report/DisplayFormat.h"
#include "platform/report/Report.h"

namespace edumetra::report {

double TextComponent::layoutText(LayoutContext& ctx, const QString& text, double left, double top,
                                 Atoms& out) const {
    const Box& b = box();
    if (text.isEmpty()) return b.height;
    const TextMetrics& metrics = ctx.metrics();
    DrawItem item;
    item.kind = ItemKind::Text;
    item.font = font_;
    double drop = 0;
    if (wordWrap_) {
        item.lines = metrics.wrap(text, font_, b.width);
    } else {
        FittedText fitted =
            fitText(metrics, text.split(u'\n'), font_, b.width, fit_, minPointSize_);
        item.lines = std::move(fitted.lines);
        item.font = std::move(fitted.font);
        drop = fitted.drop;
    }
    item.align = align_;
    item.wrap = wordWrap_;
    item.lineHeight = metrics.lineHeightMm(item.font);
    const double needed = item.lineHeight * static_cast<double>(item.lines.size());
    const double height = wordWrap_ ? std::max(b.height, needed) : b.height;
    item.box = QRectF(left, top + drop, b.width, std::max(height - drop, item.lineHeight));
    out.push_back(Atom{top, top + height, {std::move(item)}});
    return height;
}

double Label::layout(LayoutContext& ctx, double left, double top, Atoms& out) const {
    return layoutText(ctx, text_, left, top, out);
}

double ValueText::layoutValue(LayoutContext& ctx, const QString& text, double left, double top,
                              Atoms& out) const {
    if (suppressRepeated_) {
        QString& last = ctx.lastPrinted(*this);
        const bool repeated = !text.isEmpty() && text == last;
        last = text;
        if (repeated) return box().height;
    }
    return layoutText(ctx, text, left, top, out);
}

double DataField::layout(LayoutContext& ctx, double left, double top, Atoms& out) const {
    const std::size_t before = out.size();
    const double height =
        layoutValue(ctx, formatCell(ctx.fieldValue(pipeline_, field_), format_), left, top, out);
    if (out.size() > before) out.back().items.back().origin = ctx.fieldOrigin(pipeline_, field_);
    return height;
}

double SumField::layout(LayoutContext& ctx, double left, double top, Atoms& out) const {
    const std::size_t before = out.size();
    const double height =
        layoutValue(ctx, formatNumber(ctx.sum(group_, field_), format_), left, top, out);
    if (out.size() > before) out.back().items.back().origin = ctx.sumOrigin(group_, field_);
    return height;
}

double PageNumber::layout(LayoutContext& ctx, double left, double top, Atoms& out) const {
    const double height = layoutText(ctx, pattern_, left, top, out);
    DrawItem& item = out.back().items.back();
    item.pageNumber = true;
    item.pattern = pattern_;
    return height;
}

double Rule::layout(LayoutContext&, double left, double top, Atoms& out) const {
    DrawItem item;
    item.kind = ItemKind::Line;
    const Box& b = box();
    item.box = vertical_ ? QRectF(left, top, 0, b.height) : QRectF(left, top, b.width, 0);
    item.penWidth = penWidth_;
    const double extent = vertical_ ? b.height : 0;
    out.push_back(Atom{top, top + extent, {std::move(item)}});
    return b.height;
}

double Shape::layout(LayoutContext&, double left, double top, Atoms& out) const {
    DrawItem item;
    item.kind = ItemKind::Rect;
    item.box = QRectF(left, top, box().width, box().height);
    item.color = color_;
    out.push_back(Atom{top, top + box().height, {std::move(item)}});
    return box().height;
}

double DataImage::layout(LayoutContext& ctx, double left, double top, Atoms& out) const {
    const Box& b = box();
    const rowset::Cell cell = ctx.fieldValue(pipeline_, field_);
    if (cell.isNull() || !std::holds_alternative<rowset::Bytes>(cell.data())) return b.height;
    const rowset::Bytes& bytes = cell.asBytes();
    QImage image = QImage::fromData(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<qsizetype>(bytes.size())));
    if (image.isNull() || image.width() == 0 || image.height() == 0) return b.height;
    const double scale = std::min(b.width / image.width(), b.height / image.height());
    const double w = image.width() * scale;
    const double h = image.height() * scale;
    DrawItem item;
    item.kind = ItemKind::Image;
    item.box = QRectF(left + (b.width - w) / 2, top + (b.height - h) / 2, w, h);
    item.image = std::move(image);
    out.push_back(Atom{top, top + b.height, {std::move(item)}});
    return b.height;
}

double Region::layout(LayoutContext& ctx, double left, double top, Atoms& out) const {
    Atoms inner;
    const double bottom = layoutComponents(ctx, left, top, inner);
    const double height = std::max(box().height, bottom);
    Atom whole{top, top + height, {}};
    for (Atom& atom : inner)
        for (DrawItem& item : atom.items) whole.items.push_back(std::move(item));
    out.push_back(std::move(whole));
    return height;
}

SubReport::SubReport(Box box) : Component(box), report_(std::make_unique<Report>()) {}
SubReport::~SubReport() = default;

double SubReport::layout(LayoutContext& ctx, double left, double top, Atoms& out) const {
    return ctx.layoutSubReport(*report_, left, top, out);
}

}  // namespace edumetra::report
