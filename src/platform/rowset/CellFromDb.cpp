#include <limits>

#include "platform/rowset/Cell.h"
#include "platform/rowset/CellConvert.h"

namespace edumetra::rowset {

namespace {

// The database value as the nearest cell, before conversion to the field's type.
Cell naturalCell(const db::Value& value) {
    using Kind = db::Value::Kind;
    switch (value.kind()) {
    case Kind::Null: return Cell();
    case Kind::Integer: {
        const std::int64_t v = value.asInt();
        if (v >= std::numeric_limits<std::int32_t>::min() &&
            v <= std::numeric_limits<std::int32_t>::max())
            return Cell(static_cast<std::int32_t>(v));
        return Cell(static_cast<double>(v));
    }
    case Kind::Decimal:
    case Kind::Double: return Cell(value.asDouble());
    case Kind::Text: return Cell(value.asText());
    case Kind::Date:
    case Kind::Timestamp: return Cell(value.asDate());
    case Kind::Blob: return Cell(value.asBytes());
    case Kind::Boolean: return Cell(value.asBool());
    }
    return Cell();
}

}  // namespace

Cell cellFromDb(const db::Value& value, FieldType type) {
    FieldDef field;
    field.name = "?";
    field.type = type;
    return toFieldType(naturalCell(value), field);
}

}  // namespace edumetra::rowset
