#pragma once
// Finding printed texts on a recording canvas, for the tests of reports.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/RecordingCanvas.h"

namespace edumetra::fixtures {

// Every text item on `page` that reads exactly `text`, in drawing order.
std::vector<const report::RecordedItem*> textItems(const report::RecordingCanvas& canvas, int page,
                                                   const QString& text);
// Every text item of the document that reads exactly `text`, in page and drawing order.
std::vector<const report::RecordedItem*> textItems(const report::RecordingCanvas& canvas,
                                                   const QString& text);
// A text item with the page it is on, so that positions compare across pages.
struct TextOnPage {
    int page;
    const report::RecordedItem* item;
};
// Every text item of the document that reads exactly `text`, with its page.
std::vector<TextOnPage> textItemsWithPage(const report::RecordingCanvas& canvas,
                                          const QString& text);
// The texts printed on the line of the first item of `page` reading `text`, left to right;
// empty when no item reads it.
QStringList lineTexts(const report::RecordingCanvas& canvas, int page, const QString& text);

}  // namespace edumetra::fixtures
