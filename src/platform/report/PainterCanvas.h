#pragma once
// A canvas over a QPainter: preview, printer and PDF. Millimetres are mapped to the
// device's resolution; the painter's origin must be the paper's top-left corner
// (a full-page printer, a PDF writer without margins).

#include "platform/report/Canvas.h"

class QPainter;
class QPagedPaintDevice;

namespace edumetra::report {

class PainterCanvas : public Canvas {
public:
    // `device` receives newPage() between pages; nullptr to paint a single page.
    PainterCanvas(QPainter& painter, QPagedPaintDevice* device);

    void beginDocument(const PageSetup& page, int pageCount) override;
    void beginPage(int index) override;
    void drawText(const DrawItem& text) override;
    void drawLine(const DrawItem& line) override;
    void fillRect(const DrawItem& rect) override;
    void drawImage(const DrawItem& image) override;
    void endPage() override {}
    void endDocument() override {}

private:
    QRectF toDevice(const QRectF& mm) const;

    QPainter& painter_;
    QPagedPaintDevice* device_;
    double dpiX_ = 0;
    double dpiY_ = 0;
    bool firstPage_ = true;
};

}  // namespace edumetra::report
