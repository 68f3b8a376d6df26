#include "platform/db/Value.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace edumetra::db {

namespace {

std::int64_t pow10(int exponent) {
    std::int64_t p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

const char* kindName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Integer: return "integer";
    case Value::Kind::Decimal: return "decimal";
    case Value::Kind::Double: return "double";
    case Value::Kind::Text: return "text";
    case Value::Kind::Date: return "date";
    case Value::Kind::Timestamp: return "timestamp";
    case Value::Kind::Blob: return "blob";
    case Value::Kind::Boolean: return "boolean";
    }
    return "?";
}

[[noreturn]] void wrongKind(Value::Kind kind, const char* wanted) {
    throw std::logic_error(std::string("db::Value: ") + kindName(kind) + " value read as " +
                           wanted);
}

std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string dateText(const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::string timestampText(const Timestamp& t) {
    std::string text = dateText(t.date) + " " + twoDigits(t.hour) + ":" + twoDigits(t.minute) +
                       ":" + twoDigits(t.second);
    if (t.fraction != 0) {
        char buf[16];
        std::snprintf(buf, sizeof buf, ".%04d", t.fraction);
        text += buf;
    }
    return text;
}

std::string doubleText(double v) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

}  // namespace

double Decimal::toDouble() const {
    if (scale == 0) return static_cast<double>(units);
    return std::strtod(toString().c_str(), nullptr);  // correctly rounded
}

std::string Decimal::toString() const {
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(units) + 1 : static_cast<std::uint64_t>(units);
    std::string digits = std::to_string(magnitude);
    const std::size_t decimals = scale < 0 ? static_cast<std::size_t>(-scale) : 0;
    if (decimals > 0) {
        if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, ".");
    }
    return negative ? "-" + digits : digits;
}

Value::Kind Value::kind() const { return static_cast<Kind>(data_.index()); }

std::int64_t Value::asInt() const {
    switch (kind()) {
    case Kind::Integer: return std::get<std::int64_t>(data_);
    case Kind::Boolean: return std::get<bool>(data_) ? 1 : 0;
    case Kind::Decimal: {
        const Decimal& d = std::get<Decimal>(data_);
        const std::int64_t p = pow10(-d.scale);
        if (d.units % p != 0)
            throw std::logic_error("db::Value: decimal " + d.toString() + " is not whole");
        return d.units / p;
    }
    default: wrongKind(kind(), "integer");
    }
}

double Value::asDouble() const {
    switch (kind()) {
    case Kind::Integer: return static_cast<double>(std::get<std::int64_t>(data_));
    case Kind::Decimal: return std::get<Decimal>(data_).toDouble();
    case Kind::Double: return std::get<double>(data_);
    default: wrongKind(kind(), "double");
    }
}

Decimal Value::asDecimal() const {
    switch (kind()) {
    case Kind::Integer: return Decimal{std::get<std::int64_t>(data_), 0};
    case Kind::Decimal: return std::get<Decimal>(data_);
    default: wrongKind(kind(), "decimal");
    }
}

const std::string& Value::asText() const {
    if (kind() != Kind::Text) wrongKind(kind(), "text");
    return std::get<std::string>(data_);
}

Date Value::asDate() const {
    if (kind() == Kind::Date) return std::get<Date>(data_);
    if (kind() == Kind::Timestamp) return std::get<Timestamp>(data_).date;
    wrongKind(kind(), "date");
}

Timestamp Value::asTimestamp() const {
    if (kind() == Kind::Timestamp) return std::get<Timestamp>(data_);
    if (kind() == Kind::Date) return Timestamp{std::get<Date>(data_)};
    wrongKind(kind(), "timestamp");
}

const Bytes& Value::asBytes() const {
    if (kind() != Kind::Blob) wrongKind(kind(), "blob");
    return std::get<Bytes>(data_);
}

bool Value::asBool() const {
    if (kind() == Kind::Boolean) return std::get<bool>(data_);
    if (kind() == Kind::Integer) return std::get<std::int64_t>(data_) != 0;
    wrongKind(kind(), "boolean");
}

std::optional<std::int64_t> Value::optInt() const {
    return isNull() ? std::nullopt : std::optional(asInt());
}
std::optional<double> Value::optDouble() const {
    return isNull() ? std::nullopt : std::optional(asDouble());
}
std::optional<Decimal> Value::optDecimal() const {
    return isNull() ? std::nullopt : std::optional(asDecimal());
}
std::optional<std::string> Value::optText() const {
    return isNull() ? std::nullopt : std::optional(asText());
}
std::optional<Date> Value::optDate() const {
    return isNull() ? std::nullopt : std::optional(asDate());
}
std::optional<Timestamp> Value::optTimestamp() const {
    return isNull() ? std::nullopt : std::optional(asTimestamp());
}
std::optional<bool> Value::optBool() const {
    return isNull() ? std::nullopt : std::optional(asBool());
}

std::string Value::toString() const {
    switch (kind()) {
    case Kind::Null: return {};
    case Kind::Integer: return std::to_string(std::get<std::int64_t>(data_));
    case Kind::Decimal: return std::get<Decimal>(data_).toString();
    case Kind::Double: return doubleText(std::get<double>(data_));
    case Kind::Text: return std::get<std::string>(data_);
    case Kind::Date: return dateText(std::get<Date>(data_));
    case Kind::Timestamp: return timestampText(std::get<Timestamp>(data_));
    case Kind::Blob: return "(blob, " + std::to_string(std::get<Bytes>(data_).size()) + " bytes)";
    case Kind::Boolean: return std::get<bool>(data_) ? "true" : "false";
    }
    return {};
}

}  // namespace edumetra::db
