#pragma once
// Text measurement for word wrap and stretching bands. Every canvas draws what this
// measured, at one reference resolution, so a page breaks and wraps the same way on
// screen, on the printer, in the PDF and on the recording canvas.

#include <map>
#include <memory>

#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/report/FontTable.h"

namespace edumetra::report {

class TextMetrics {
public:
    static constexpr double kLayoutDpi = 1200.0;

    TextMetrics();

    double widthMm(const QString& text, const FontSpec& font) const;
    double lineHeightMm(const FontSpec& font) const;
    double ascentMm(const FontSpec& font) const;
    // `text` cut at the end so that it fits `widthMm`, an ellipsis marking the cut.
    QString elide(const QString& text, const FontSpec& font, double widthMm) const;
    // Lines of `text` that fit `widthMm`: breaks after blanks, a word wider than the box
    // is cut between characters; explicit line breaks are kept.
    QStringList wrap(const QString& text, const FontSpec& font, double widthMm) const;

private:
    const QFontMetricsF& metricsFor(const FontSpec& font) const;
    QStringList wrapParagraph(const QString& text, const QFontMetricsF& fm, double width) const;

    QImage device_;
    mutable std::map<QString, std::unique_ptr<QFontMetricsF>> cache_;
};

}  // namespace edumetra::report
