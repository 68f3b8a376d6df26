#include "platform/report/TextMetrics.h"

#include "platform/report/Geometry.h"

namespace edumetra::report {

namespace {

QString cacheKey(const FontSpec& f) {
    return QStringLiteral("%1|%2|%3|%4").arg(f.family).arg(f.pointSize).arg(f.bold).arg(f.italic);
}

// Index just past the last blank-ended break that keeps text[start, end) within width,
// or -1 when even the first word does not fit.
int lastFittingBreak(const QString& text, int start, const QFontMetricsF& fm, double width) {
    int best = -1;
    for (int i = start; i < text.size(); ++i) {
        if (text[i] != u' ' || i == start) continue;
        if (text[i - 1] == u' ') continue;
        if (fm.horizontalAdvance(text.mid(start, i - start)) > width) break;
        best = i;
    }
    return best;
}

int charactersThatFit(const QString& text, int start, const QFontMetricsF& fm, double width) {
    int end = start + 1;
    while (end < text.size() && fm.horizontalAdvance(text.mid(start, end + 1 - start)) <= width)
        ++end;
    return end;
}

}  // namespace

TextMetrics::TextMetrics() : device_(1, 1, QImage::Format_ARGB32) {
    const int dotsPerMeter = qRound(kLayoutDpi / kMmPerInch * 1000.0);
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
}

const QFontMetricsF& TextMetrics::metricsFor(const FontSpec& font) const {
    auto& slot = cache_[cacheKey(font)];
    if (!slot) slot = std::make_unique<QFontMetricsF>(qtFont(font), &device_);
    return *slot;
}

double TextMetrics::widthMm(const QString& text, const FontSpec& font) const {
    return deviceToMm(metricsFor(font).horizontalAdvance(text), kLayoutDpi);
}

double TextMetrics::lineHeightMm(const FontSpec& font) const {
    return deviceToMm(metricsFor(font).lineSpacing(), kLayoutDpi);
}

double TextMetrics::ascentMm(const FontSpec& font) const {
    return deviceToMm(metricsFor(font).ascent(), kLayoutDpi);
}

QString TextMetrics::elide(const QString& text, const FontSpec& font, double widthMm) const {
    return metricsFor(font).elidedText(text, Qt::ElideRight, mmToDevice(widthMm, kLayoutDpi));
}

QStringList TextMetrics::wrap(const QString& text, const FontSpec& font, double widthMm) const {
    const QFontMetricsF& fm = metricsFor(font);
    const double width = mmToDevice(widthMm, kLayoutDpi);
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) lines += wrapParagraph(paragraph, fm, width);
    return lines;
}

QStringList TextMetrics::wrapParagraph(const QString& text, const QFontMetricsF& fm,
                                       double width) const {
    QStringList lines;
    int start = 0;
    while (true) {
        if (fm.horizontalAdvance(text.mid(start)) <= width) {
            lines << text.mid(start);
            return lines;
        }
        int end = lastFittingBreak(text, start, fm, width);
        if (end < 0) end = charactersThatFit(text, start, fm, width);
        lines << text.mid(start, end - start);
        start = end;
        while (start < text.size() && text[start] == u' ') ++start;
        if (start >= text.size()) return lines;
    }
}

}  // namespace edumetra::report
