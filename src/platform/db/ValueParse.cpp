#include "platform/db/ValueParse.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace edumetra::db {

namespace {

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly `width` digits (or 1..width when width is negative) at text[pos].
std::optional<int> readNumber(std::string_view text, std::size_t& pos, int minWidth, int maxWidth) {
    int value = 0;
    int count = 0;
    while (pos < text.size() && count < maxWidth && isDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minWidth) return std::nullopt;
    return value;
}

bool readChar(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::optional<Date> readDate(std::string_view text, std::size_t& pos) {
    auto first = readNumber(text, pos, 1, 4);
    if (!first) return std::nullopt;
    if (pos < text.size() && text[pos] == '-') {  // yyyy-mm-dd
        ++pos;
        auto month = readNumber(text, pos, 1, 2);
        if (!month || !readChar(text, pos, '-')) return std::nullopt;
        auto day = readNumber(text, pos, 1, 2);
        if (!day) return std::nullopt;
        return Date{*first, *month, *day};
    }
    if (pos >= text.size() || (text[pos] != '.' && text[pos] != '/')) return std::nullopt;
    const char sep = text[pos++];
    auto month = readNumber(text, pos, 1, 2);
    if (!month || !readChar(text, pos, sep)) return std::nullopt;
    auto year = readNumber(text, pos, 4, 4);
    if (!year) return std::nullopt;
    return Date{*year, *month, *first};
}

bool readTime(std::string_view text, std::size_t& pos, Timestamp& ts) {
    auto hour = readNumber(text, pos, 1, 2);
    if (!hour || !readChar(text, pos, ':')) return false;
    auto minute = readNumber(text, pos, 2, 2);
    if (!minute) return false;
    ts.hour = *hour;
    ts.minute = *minute;
    if (readChar(text, pos, ':')) {
        auto second = readNumber(text, pos, 2, 2);
        if (!second) return false;
        ts.second = *second;
        if (readChar(text, pos, '.')) {
            std::size_t start = pos;
            auto fraction = readNumber(text, pos, 1, 4);
            if (!fraction) return false;
            for (std::size_t n = pos - start; n < 4; ++n) *fraction *= 10;
            ts.fraction = *fraction;
        }
    }
    return ts.hour < 24 && ts.minute < 60 && ts.second < 60;
}

std::optional<std::int64_t> pow10(int exponent) {
    std::int64_t p = 1;
    for (int i = 0; i < exponent; ++i) {
        if (p > std::numeric_limits<std::int64_t>::max() / 10) return std::nullopt;
        p *= 10;
    }
    return p;
}

}  // namespace

std::optional<Decimal> parseDecimal(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t units = 0;
    int scale = 0;
    bool separator = false;
    bool digits = false;
    for (char c : text) {
        if ((c == '.' || c == ',') && !separator) {
            separator = true;
            continue;
        }
        if (!isDigit(c)) return std::nullopt;
        if (units > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) return std::nullopt;
        units = units * 10 + static_cast<unsigned>(c - '0');
        digits = true;
        if (separator) --scale;
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (!digits || units > limit) return std::nullopt;
    const std::int64_t signedUnits =
        negative ? static_cast<std::int64_t>(~units + 1) : static_cast<std::int64_t>(units);
    return Decimal{signedUnits, scale};
}

std::optional<Decimal> decimalFromDouble(double v) {
    if (v != v || v == std::numeric_limits<double>::infinity() ||
        v == -std::numeric_limits<double>::infinity())
        return std::nullopt;
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (result.ec != std::errc()) return std::nullopt;
    return parseDecimal(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

std::optional<std::int64_t> rescale(const Decimal& value, int targetScale) {
    if (value.scale == targetScale) return value.units;
    if (value.scale > targetScale) {  // more decimals wanted: multiply
        auto p = pow10(value.scale - targetScale);
        if (!p) return value.units == 0 ? std::optional<std::int64_t>(0) : std::nullopt;
        std::int64_t out = 0;
        if (__builtin_mul_overflow(value.units, *p, &out)) return std::nullopt;
        return out;
    }
    auto p = pow10(targetScale - value.scale);
    if (!p) return std::int64_t{0};
    std::int64_t quotient = value.units / *p;
    const std::int64_t remainder = value.units % *p;
    const std::uint64_t twice =
        static_cast<std::uint64_t>(remainder < 0 ? -remainder : remainder) * 2;
    if (twice >= static_cast<std::uint64_t>(*p)) quotient += value.units < 0 ? -1 : 1;
    return quotient;
}

bool isWhole(const Decimal& value) {
    if (value.scale >= 0) return true;
    auto p = pow10(-value.scale);
    return !p || value.units % *p == 0;
}

bool isValidDate(const Date& d) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return d.day <= days[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
}

std::optional<Timestamp> parseTimestamp(std::string_view text) {
    text = trim(text);
    std::size_t pos = 0;
    auto date = readDate(text, pos);
    if (!date || !isValidDate(*date)) return std::nullopt;
    Timestamp ts{*date};
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T') return std::nullopt;
        ++pos;
        if (!readTime(text, pos, ts) || pos != text.size()) return std::nullopt;
    }
    return ts;
}

std::optional<Timestamp> parseTime(std::string_view text) {
    text = trim(text);
    std::size_t pos = 0;
    Timestamp ts;
    if (!readTime(text, pos, ts) || pos != text.size()) return std::nullopt;
    return ts;
}

}  // namespace edumetra::db
