#pragma once
// A canvas over a QPainter: preview, printer and PDF. Millimetres are mapped to the
// device's resolution; the painter's origin must be the paper's top-left corner
// (a full-page printer, a PDF writer without margins).

#include "platform/report/Canvas.h"

class QPageLayout;
class QPainter;
class QPagedPaintDevice;

namespace edumetra::report {

// The device's paper for a page setup: full page, no margins.
QPageLayout pageLayoutOf(const PageSetup& page);

class PainterCanvas : public Canvas {
public:
    // `device` receives newPage() between pages; nullptr to paint a single page.
    PainterCanvas(QPainter& painter, QPagedPaintDevice* device);

    void beginDocument(const PageSetup& page, int pageCount) override;
    // On a device that cannot change its paper between pages, a page of the other orientation
    // is drawn turned a quarter, so that all of it lands on the sheet.
    void beginPage(int index, const PageSetup& page) override;
    void drawText(const DrawItem& text) override;
    void drawLine(const DrawItem& line) override;
    void fillRect(const DrawItem& rect) override;
    void drawImage(const DrawItem& image) override;
    void endPage() override;
    void endDocument() override {}

private:
    QRectF toDevice(const QRectF& mm) const;

    QPainter& painter_;
    QPagedPaintDevice* device_;
    double dpiX_ = 0;
    double dpiY_ = 0;
    bool firstPage_ = true;
    bool turned_ = false;
};

}  // namespace edumetra::report
