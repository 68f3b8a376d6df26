#pragma once
// Keeping a text inside the width of its box: cut it with an ellipsis, or print it smaller
// (down to a least size) and cut what still does not fit.

#include <QStringList>

#include "platform/report/FontTable.h"
#include "platform/report/TextMetrics.h"

namespace edumetra::report {

enum class TextFit {
    Overflow,  // the text prints whole, past the box when it is wider
    Clip,      // cut at the box's edge, an ellipsis marking the cut
    Shrink,    // a smaller size that fits, not below the least size; then cut
};

struct FittedText {
    QStringList lines;
    FontSpec font;
    double drop = 0;  // how far the lines move down so that a smaller size keeps the baseline
};

FittedText fitText(const TextMetrics& metrics, QStringList lines, const FontSpec& font,
                   double widthMm, TextFit fit, double minPointSize);

}  // namespace edumetra::report
