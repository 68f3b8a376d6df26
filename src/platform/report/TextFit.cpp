#include "platform/report/TextFit.h"

#include <algorithm>
#include <cmath>

namespace edumetra::report {

namespace {

constexpr double kStep = 0.1;  // points

double widest(const TextMetrics& metrics, const QStringList& lines, const FontSpec& font) {
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.widthMm(line, font));
    return width;
}

// The largest size, a multiple of kStep not below `least`, at which every line fits.
double fittingSize(const TextMetrics& metrics, const QStringList& lines, FontSpec font,
                   double widthMm, double least) {
    const double natural = widest(metrics, lines, font);
    double size = std::floor(font.pointSize * widthMm / natural / kStep) * kStep;
    size = std::max(std::min(size, font.pointSize), least);
    font.pointSize = size;
    while (size - kStep >= least && widest(metrics, lines, font) > widthMm) {
        size -= kStep;
        font.pointSize = size;
    }
    return size;
}

}  // namespace

FittedText fitText(const TextMetrics& metrics, QStringList lines, const FontSpec& font,
                   double widthMm, TextFit fit, double minPointSize) {
    FittedText fitted{std::move(lines), font, 0};
    if (fit == TextFit::Overflow || widthMm <= 0 || widest(metrics, fitted.lines, font) <= widthMm)
        return fitted;
    if (fit == TextFit::Shrink) {
        const double least = std::clamp(minPointSize, 1.0, font.pointSize);
        fitted.font.pointSize = fittingSize(metrics, fitted.lines, font, widthMm, least);
        fitted.drop = metrics.ascentMm(font) - metrics.ascentMm(fitted.font);
    }
    for (QString& line : fitted.lines)
        if (metrics.widthMm(line, fitted.font) > widthMm)
            line = metrics.elide(line, fitted.font, widthMm);
    return fitted;
}

}  // namespace edumetra::report
