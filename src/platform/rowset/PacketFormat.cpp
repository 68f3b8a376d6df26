#include "platform/rowset/PacketFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/rowset/Utf8.h"

namespace edumetra::rowset::packet {

namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Digit(char c) {
    const auto p = kBase64.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

std::string formatDouble(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string formatDate(const Date& d) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", d.year, d.month, d.day);
    return buffer;
}

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::optional<Date> parseDate(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const Date d{*parseNumber<int>(text.substr(0, 4)), *parseNumber<int>(text.substr(4, 2)),
                 *parseNumber<int>(text.substr(6, 2))};
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    const int last = days[d.month - 1] + (d.month == 2 && isLeapYear(d.year) ? 1 : 0);
    if (d.day > last) return std::nullopt;
    return d;
}

std::optional<bool> parseBool(std::string_view text) {
    std::string u(text);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u == "TRUE") return true;
    if (u == "FALSE") return false;
    return std::nullopt;
}

}  // namespace

std::string base64Encode(const Bytes& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) chunk |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kBase64[(chunk >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::optional<Bytes> base64Decode(std::string_view text) {
    std::string clean;  // line breaks and blanks between groups are allowed
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean += c;
    if (clean.size() % 4 != 0) return std::nullopt;
    Bytes out;
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        std::uint32_t chunk = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            if (c == '=' && i + 4 == clean.size() && k >= 2) {
                ++padding;
                chunk <<= 6;
                continue;
            }
            const int digit = base64Digit(c);
            if (digit < 0 || padding > 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<std::uint32_t>(digit);
        }
        out.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(chunk >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(chunk));
    }
    return out;
}

std::string encodeValue(const Cell& value, FieldType type) {
    switch (type) {
    case FieldType::Integer: return std::to_string(value.asInteger());
    case FieldType::Double: return formatDouble(value.asDouble());
    case FieldType::Boolean: return value.asBool() ? "TRUE" : "FALSE";
    case FieldType::Date: return formatDate(value.asDate());
    case FieldType::Blob: return base64Encode(value.asBytes());
    case FieldType::Text: return value.asString();
    }
    return {};
}

std::optional<Cell> decodeValue(std::string_view text, const FieldDef& field) {
    switch (field.type) {
    case FieldType::Integer:
        if (auto v = parseNumber<std::int32_t>(text)) return Cell(*v);
        return std::nullopt;
    case FieldType::Double:
        if (auto v = parseNumber<double>(text)) return Cell(*v);
        return std::nullopt;
    case FieldType::Boolean:
        if (auto v = parseBool(text)) return Cell(*v);
        return std::nullopt;
    case FieldType::Date:
        if (auto v = parseDate(text)) return Cell(*v);
        return std::nullopt;
    case FieldType::Blob:
        if (auto v = base64Decode(text)) return Cell(std::move(*v));
        return std::nullopt;
    case FieldType::Text:
        if (field.size > 0 && utf8::length(text) > static_cast<std::size_t>(field.size))
            return std::nullopt;
        return Cell(std::string(text));
    }
    return std::nullopt;
}

std::string escapeAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "&#" + std::to_string(static_cast<int>(c)) + ";";
            else
                out += c;
        }
    }
    return out;
}

bool isXmlName(std::string_view name) {
    if (name.empty()) return false;
    auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    if (!letter(name.front())) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
    return true;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        if (n == 0 || i + n > text.size() || (n == 2 && c < 0xC2)) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace edumetra::rowset::packet
