#include "platform/report/DisplayFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace edumetra::report {

namespace {

struct Section {
    QString prefix;
    QString suffix;
    bool thousands = false;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

Section parseSection(const QString& text) {
    Section s;
    int first = -1;
    int last = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (isPlaceholder(text[i])) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) {
        s.prefix = text;
        return s;
    }
    s.prefix = text.left(first);
    s.suffix = text.mid(last + 1);
    bool afterPoint = false;
    for (int i = first; i <= last; ++i) {
        const QChar c = text[i];
        if (c == u'.')
            afterPoint = true;
        else if (c == u',')
            s.thousands = s.thousands || !afterPoint;
        else if (c == u'0')
            afterPoint ? (++s.minDecimals, ++s.maxDecimals) : ++s.minIntegerDigits;
        else if (c == u'#' && afterPoint)
            ++s.maxDecimals;
    }
    return s;
}

// Decimal digits of a non-negative value rounded half away from zero to `decimals`
// places, read from its 15 significant digits (so 1234.565 rounds up like it reads).
// From 10^13 on, 15 digits no longer reach the cents: such a value is read from the 17
// digits that identify the double, so that it prints as the exported figure does.
std::string roundedDigits(double value, int decimals, int& integerDigits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*e", value >= 1e13 ? 16 : 14, value);
    std::string digits;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    integerDigits = exponent + 1;
    if (integerDigits < 0) {  // pad so the decimal point falls inside the digits
        digits.insert(0, static_cast<std::size_t>(-integerDigits), '0');
        integerDigits = 0;
    }
    const int keep = integerDigits + decimals;
    digits.resize(std::max<std::size_t>(digits.size(), static_cast<std::size_t>(keep) + 1), '0');
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
            digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0)
            ++digits[static_cast<std::size_t>(i)];
        else {
            digits.insert(0, 1, '1');
            ++integerDigits;
        }
    }
    return digits;
}

QString groupThousands(const QString& integer) {
    QString out;
    const qsizetype n = integer.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u'.';
        out += integer[i];
    }
    return out;
}

QString applySection(double absValue, const Section& s) {
    int integerDigits = 0;
    const std::string digits = roundedDigits(absValue, s.maxDecimals, integerDigits);
    QString integer =
        QString::fromStdString(digits.substr(0, static_cast<std::size_t>(integerDigits)));
    QString fraction =
        QString::fromStdString(digits.substr(static_cast<std::size_t>(integerDigits)));
    while (integer.startsWith(u'0')) integer.remove(0, 1);
    while (integer.size() < s.minIntegerDigits) integer.prepend(u'0');
    while (fraction.size() > s.minDecimals && fraction.endsWith(u'0')) fraction.chop(1);
    if (s.thousands) integer = groupThousands(integer);
    QString text = s.prefix + integer;
    if (!fraction.isEmpty()) text += u',' + fraction;
    return text + s.suffix;
}

bool roundsToZero(double absValue, const Section& s) {
    int integerDigits = 0;
    const std::string digits = roundedDigits(absValue, s.maxDecimals, integerDigits);
    return digits.find_first_not_of('0') == std::string::npos;
}

QString plainNumber(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    QString text = QString::number(value, 'g', 15);
    return text.replace(u'.', u',');
}

}  // namespace

QString formatNumber(double value, const QString& format) {
    if (format.isEmpty()) return plainNumber(value);
    const QStringList parts = format.split(u';');
    const Section positive = parseSection(parts[0]);
    const double absValue = std::fabs(value);
    if (absValue == 0.0 || roundsToZero(absValue, positive)) {
        if (parts.size() >= 3 && !parts[2].isEmpty())
            return applySection(0.0, parseSection(parts[2]));
        return applySection(0.0, positive);
    }
    if (value > 0) return applySection(absValue, positive);
    if (parts.size() >= 2 && !parts[1].isEmpty())
        return applySection(absValue, parseSection(parts[1]));
    return u'-' + applySection(absValue, positive);
}

QString formatCell(const rowset::Cell& cell, const QString& format) {
    if (cell.isNull()) return {};
    const auto& data = cell.data();
    if (std::holds_alternative<std::int32_t>(data))
        return formatNumber(static_cast<double>(std::get<std::int32_t>(data)), format);
    if (std::holds_alternative<double>(data)) return formatNumber(std::get<double>(data), format);
    if (std::holds_alternative<rowset::Bytes>(data)) return {};
    return QString::fromStdString(cell.asString());
}

}  // namespace edumetra::report
