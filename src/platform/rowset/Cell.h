#pragma once
// One value of a row set: null, 32-bit integer, text (UTF-8), double, Boolean, blob or date.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/db/Value.h"

namespace edumetra::rowset {

enum class FieldType { Integer, Text, Double, Boolean, Blob, Date };

struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;  // Text: maximum characters; ignored otherwise
    bool required = false;
};

using Bytes = db::Bytes;
using Date = db::Date;

class Cell {
public:
    Cell() = default;
    Cell(std::nullptr_t) {}
    Cell(std::int32_t v) : data_(v) {}
    Cell(double v) : data_(v) {}
    Cell(std::string v) : data_(std::move(v)) {}
    Cell(const char* v) : data_(std::string(v)) {}
    Cell(bool v) : data_(v) {}
    Cell(Bytes v) : data_(std::move(v)) {}
    Cell(Date v) : data_(v) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    // Conversions in the lenient way of a client dataset field:
    // asInteger of text parses it, asDouble of an integer widens, null gives 0 / "" / false.
    std::int32_t asInteger() const;
    double asDouble() const;
    std::string asString() const;  // doubles in shortest round-trip form, dates "dd/mm/yyyy"
    bool asBool() const;
    const Bytes& asBytes() const;  // throws std::logic_error when not a blob
    Date asDate() const;

    const auto& data() const { return data_; }
    bool operator==(const Cell&) const = default;

private:
    std::variant<std::monostate, std::int32_t, double, std::string, bool, Bytes, Date> data_;
};

// Converts a database value into a cell for a field of the given type
// (decimals to double, 64-bit integers narrowed, text kept, null kept).
Cell cellFromDb(const db::Value& value, FieldType type);

}  // namespace edumetra::rowset
