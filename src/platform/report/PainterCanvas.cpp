#include "platform/report/PainterCanvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

namespace edumetra::report {

namespace {

Qt::Alignment qtAlign(Align align) {
    switch (align) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

QPageLayout pageLayoutOf(const PageSetup& page) {
    const QSizeF portrait(std::min(page.paperWidth, page.paperHeight),
                          std::max(page.paperWidth, page.paperHeight));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PainterCanvas::PainterCanvas(QPainter& painter, QPagedPaintDevice* device)
    : painter_(painter), device_(device) {}

void PainterCanvas::beginDocument(const PageSetup&, int) {
    dpiX_ = painter_.device()->logicalDpiX();
    dpiY_ = painter_.device()->logicalDpiY();
    firstPage_ = true;
}

void PainterCanvas::beginPage(int, const PageSetup& page) {
    if (device_) {
        const QPageLayout wanted = pageLayoutOf(page);
        // Only a PDF engine (a PDF file, a print queue on Linux) takes a new paper mid-document.
        const bool pdf =
            painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Pdf;
        if (pdf && !device_->pageLayout().isEquivalentTo(wanted)) device_->setPageLayout(wanted);
        if (!firstPage_) device_->newPage();
    }
    firstPage_ = false;
    const QRectF sheet =
        device_ ? device_->pageLayout().fullRect(QPageLayout::Millimeter) : QRectF();
    turned_ = device_ && (sheet.width() > sheet.height()) != page.landscape();
    if (!turned_) return;
    painter_.save();
    painter_.translate(0, mmToDevice(sheet.height(), dpiY_));
    painter_.rotate(-90);
}

void PainterCanvas::endPage() {
    if (turned_) painter_.restore();
    turned_ = false;
}

QRectF PainterCanvas::toDevice(const QRectF& mm) const {
    return QRectF(mmToDevice(mm.left(), dpiX_), mmToDevice(mm.top(), dpiY_),
                  mmToDevice(mm.width(), dpiX_), mmToDevice(mm.height(), dpiY_));
}

void PainterCanvas::drawText(const DrawItem& text) {
    painter_.setFont(qtFont(text.font));
    painter_.setPen(text.color);
    const int flags = static_cast<int>(qtAlign(text.align)) | Qt::AlignTop | Qt::TextSingleLine |
                      Qt::TextDontClip;
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const QRectF line(text.box.left(),
                          text.box.top() + text.lineHeight * static_cast<double>(i),
                          text.box.width(), text.lineHeight);
        painter_.drawText(toDevice(line), flags, text.lines[i]);
    }
}

void PainterCanvas::drawLine(const DrawItem& line) {
    QPen pen(line.color);
    pen.setWidthF(line.penWidth * dpiY_ / kPointsPerInch);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    const QRectF box = toDevice(line.box);
    painter_.drawLine(box.topLeft(), box.bottomRight());
}

void PainterCanvas::fillRect(const DrawItem& rect) {
    painter_.fillRect(toDevice(rect.box), rect.color);
}

void PainterCanvas::drawImage(const DrawItem& image) {
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(toDevice(image.box), image.image);
}

}  // namespace edumetra::report
