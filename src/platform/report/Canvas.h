#pragma once
// What a report is drawn on. Coordinates are millimetres from the paper's top-left
// corner; text arrives wrapped, so a canvas never measures.

#include "platform/report/Document.h"

namespace edumetra::report {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void beginDocument(const PageSetup& page, int pageCount) = 0;
    // `page`: the paper of this page (a joined document mixes orientations).
    virtual void beginPage(int index, const PageSetup& page) = 0;
    virtual void drawText(const DrawItem& text) = 0;
    virtual void drawLine(const DrawItem& line) = 0;
    virtual void fillRect(const DrawItem& rect) = 0;
    virtual void drawImage(const DrawItem& image) = 0;
    virtual void endPage() = 0;
    virtual void endDocument() = 0;
};

// Draws every page of the document on the canvas, in order.
void drawDocument(const Document& document, Canvas& canvas);
// Draws pages [first, last] only (0-based, inclusive), e.g. a print range.
void drawPages(const Document& document, Canvas& canvas, int first, int last);

}  // namespace edumetra::report
