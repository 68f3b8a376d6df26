#pragma once
// Typed values exchanged with the database: exact decimals, dates, text and blobs.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace edumetra::db {

// An exact decimal: value = units * 10^scale (scale <= 0), as NUMERIC/DECIMAL arrive.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0;

    double toDouble() const;
    std::string toString() const;  // "1234.50", "-0.05", "12" (scale 0)
    bool operator==(const Decimal&) const = default;
};

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const Date&) const = default;
    auto operator<=>(const Date&) const = default;
};

struct Timestamp {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;  // 1/10000 of a second
    bool operator==(const Timestamp&) const = default;
};

using Bytes = std::vector<std::uint8_t>;

// A value read from or bound to a statement. Text is always UTF-8 on our side.
class Value {
public:
    enum class Kind { Null, Integer, Decimal, Double, Text, Date, Timestamp, Blob, Boolean };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(std::int64_t{v}) {}
    Value(std::int64_t v) : data_(v) {}
    Value(Decimal v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(Date v) : data_(v) {}
    Value(Timestamp v) : data_(v) {}
    Value(Bytes v) : data_(std::move(v)) {}
    Value(bool v) : data_(v) {}

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions; each throws std::logic_error on a value of another kind or on null.
    std::int64_t asInt() const;         // Integer, Boolean, Decimal with scale 0 or whole value
    double asDouble() const;            // Integer, Decimal, Double
    Decimal asDecimal() const;          // Integer, Decimal
    const std::string& asText() const;  // Text
    Date asDate() const;                // Date, Timestamp
    Timestamp asTimestamp() const;      // Timestamp, Date
    const Bytes& asBytes() const;       // Blob
    bool asBool() const;                // Boolean, Integer

    // The same conversions, null-safe: nothing for null, else the value as above (a value of
    // another kind still throws). A default is the caller's: v.optDouble().value_or(0.0).
    std::optional<std::int64_t> optInt() const;
    std::optional<double> optDouble() const;
    std::optional<Decimal> optDecimal() const;
    std::optional<std::string> optText() const;
    std::optional<Date> optDate() const;
    std::optional<Timestamp> optTimestamp() const;
    std::optional<bool> optBool() const;

    // Human-readable form for messages and text exports; "" for null.
    std::string toString() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, Decimal, double, std::string, Date, Timestamp, Bytes,
                 bool>
        data_;
};

}  // namespace edumetra::db
