#include "platform/rowset/TextForm.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace edumetra::rowset::text {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

[[noreturn]] void invalid(std::string_view text, const char* what) {
    throw std::invalid_argument("'" + std::string(text) + "' não é " + what + " válido");
}

bool validDate(const Date& d) {
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.month == 2 && d.day == 29) return leap;
    return d.day <= days[d.month - 1];
}

// Reads a run of digits of length [minDigits, maxDigits] at pos; -1 when absent.
int readNumber(std::string_view s, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t start = pos;
    int value = 0;
    while (pos < s.size() && pos - start < maxDigits && s[pos] >= '0' && s[pos] <= '9')
        value = value * 10 + (s[pos++] - '0');
    return pos - start >= minDigits ? value : -1;
}

}  // namespace

std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::int32_t parseInteger(std::string_view original) {
    std::string_view t = trim(original);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        invalid(original, "um valor inteiro");
    return value;
}

double parseDouble(std::string_view original) {
    std::string t(trim(original));
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    if (t.find('.') == std::string::npos)
        for (char& c : t)
            if (c == ',') c = '.';
    double value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        invalid(original, "um número");
    return value;
}

bool parseBool(std::string_view original) {
    const std::string t = lower(trim(original));
    if (t == "true" || t == "t" || t == "s" || t == "sim" || t == "1") return true;
    if (t == "false" || t == "f" || t == "n" || t == "não" || t == "nao" || t == "0") return false;
    invalid(original, "um valor lógico");
}

Date parseDate(std::string_view original) {
    const std::string_view s = trim(original);
    Date d;
    std::size_t pos = 0;
    if (s.size() == 10 && s[4] == '-' && s[7] == '-') {
        d.year = readNumber(s, pos, 4, 4);
        ++pos;
        d.month = readNumber(s, pos, 2, 2);
        ++pos;
        d.day = readNumber(s, pos, 2, 2);
    } else {
        d.day = readNumber(s, pos, 1, 2);
        const char sep = pos < s.size() ? s[pos] : '\0';
        if (sep != '/' && sep != '.') invalid(original, "uma data");
        ++pos;
        d.month = readNumber(s, pos, 1, 2);
        if (pos >= s.size() || s[pos] != sep) invalid(original, "uma data");
        ++pos;
        d.year = readNumber(s, pos, 4, 4);
    }
    if (pos != s.size() || !validDate(d)) invalid(original, "uma data");
    return d;
}

std::int32_t roundToInteger(double value) {
    const double r = std::nearbyint(value);  // default rounding mode: halves to even
    if (!std::isfinite(r) || r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument("Valor " + formatDouble(value) +
                                    " fora da faixa de um campo inteiro");
    return static_cast<std::int32_t>(r);
}

std::string formatDouble(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string formatDate(const Date& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day, date.month, date.year);
    return buffer;
}

}  // namespace edumetra::rowset::text
