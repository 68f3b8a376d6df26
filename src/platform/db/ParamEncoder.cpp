#include <ibase.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/db/FbApi.h"
#include "platform/db/MessageCodec.h"
#include "platform/db/ValueParse.h"

namespace edumetra::db {

namespace {

template <typename T>
void store(unsigned char* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

[[noreturn]] void reject(std::size_t position, const Value& value, const char* wanted) {
    throw std::invalid_argument("Valor \"" + value.toString() + "\" inválido para o parâmetro " +
                                std::to_string(position + 1) + " (" + wanted + ").");
}

// The value as an exact decimal; Double goes through its shortest decimal form.
Decimal decimalOf(const Value& value, std::size_t position) {
    switch (value.kind()) {
    case Value::Kind::Integer:
    case Value::Kind::Decimal: return value.asDecimal();
    case Value::Kind::Boolean: return Decimal{value.asBool() ? 1 : 0, 0};
    case Value::Kind::Double:
        if (auto d = decimalFromDouble(value.asDouble())) return *d;
        break;
    case Value::Kind::Text:
        if (auto d = parseDecimal(value.asText())) return *d;
        break;
    default: break;
    }
    reject(position, value, "número");
}

// Scaled integer for SMALLINT/INTEGER/BIGINT/NUMERIC; integers must receive whole decimals.
std::int64_t unitsFor(const MessageField& f, std::size_t position, const Value& value) {
    const Decimal d = decimalOf(value, position);
    if (f.scale == 0 && value.kind() != Value::Kind::Double && !isWhole(d))
        reject(position, value, "número inteiro");
    auto units = rescale(d, f.scale);
    if (!units) reject(position, value, "número fora do intervalo");
    const std::int64_t limit = f.type == SQL_SHORT  ? std::numeric_limits<short>::max()
                               : f.type == SQL_LONG ? std::numeric_limits<std::int32_t>::max()
                                                    : std::numeric_limits<std::int64_t>::max();
    if (*units > limit || *units < -limit - 1) reject(position, value, "número fora do intervalo");
    return *units;
}

double doubleFor(std::size_t position, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Integer:
    case Value::Kind::Decimal:
    case Value::Kind::Double: return value.asDouble();
    case Value::Kind::Text:
        if (auto d = parseDecimal(value.asText())) return d->toDouble();
        break;
    default: break;
    }
    reject(position, value, "número");
}

Timestamp timestampFor(std::size_t position, const Value& value, bool timeOnly) {
    switch (value.kind()) {
    case Value::Kind::Date:
    case Value::Kind::Timestamp: return value.asTimestamp();
    case Value::Kind::Text: {
        auto ts = timeOnly ? parseTime(value.asText()) : parseTimestamp(value.asText());
        if (ts) return *ts;
        break;
    }
    default: break;
    }
    reject(position, value, timeOnly ? "hora" : "data");
}

ISC_DATE encodeDate(std::size_t position, const Value& value, const Date& d) {
    if (!isValidDate(d)) reject(position, value, "data");
    return fb::util()->encodeDate(static_cast<unsigned>(d.year), static_cast<unsigned>(d.month),
                                  static_cast<unsigned>(d.day));
}

ISC_TIME encodeTime(const Timestamp& t) {
    return fb::util()->encodeTime(static_cast<unsigned>(t.hour), static_cast<unsigned>(t.minute),
                                  static_cast<unsigned>(t.second),
                                  static_cast<unsigned>(t.fraction));
}

bool boolFor(std::size_t position, const Value& value) {
    if (value.kind() == Value::Kind::Boolean || value.kind() == Value::Kind::Integer)
        return value.asBool();
    reject(position, value, "lógico");
}

void writeBlobParameter(const MessageField& f, const Value& value, unsigned char* p,
                        const BlobContext& context) {
    ISC_QUAD id{};
    if (value.kind() == Value::Kind::Blob) {
        const Bytes& bytes = value.asBytes();
        id = writeBlob(context,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } else if (value.kind() == Value::Kind::Text) {
        const std::string& text = value.asText();
        id = f.subType == 1 ? writeBlob(context, fb::toClient(text, f.charset))
                            : writeBlob(context, text);
    } else {
        std::string text;
        textForParameter(value, f, text);
        id = writeBlob(context, text);
    }
    store(p, id);
}

}  // namespace

void textForParameter(const Value& value, const MessageField& field, std::string& out) {
    switch (value.kind()) {
    case Value::Kind::Text: out = fb::toClient(value.asText(), field.charset); break;
    case Value::Kind::Blob: {
        const Bytes& bytes = value.asBytes();
        out.assign(bytes.begin(), bytes.end());
        break;
    }
    default: out = value.toString(); break;  // numbers, dates: ASCII text
    }
}

void writeParameter(const MessageField& f, std::size_t position, const Value& value,
                    const std::string& text, unsigned char* buffer, const BlobContext& context) {
    const bool isNull = value.isNull();
    store<short>(buffer + f.nullOffset, isNull ? -1 : 0);
    if (isNull) return;
    unsigned char* p = buffer + f.offset;
    switch (f.type) {
    case SQL_VARYING:
        if (text.size() > f.length) reject(position, value, "texto longo demais");
        store(p, static_cast<unsigned short>(text.size()));
        // The message buffer holds a length and the bytes, never a terminating zero.
        // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
        std::memcpy(p + 2, text.data(), text.size());
        break;
    case SQL_TEXT:  // only when the parameter could not be described as VARCHAR
        std::memset(p, ' ', f.length);
        // A fixed-length field padded with blanks: no terminating zero belongs in it.
        // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
        std::memcpy(p, text.data(), std::min<std::size_t>(text.size(), f.length));
        break;
    case SQL_SHORT: store(p, static_cast<short>(unitsFor(f, position, value))); break;
    case SQL_LONG: store(p, static_cast<std::int32_t>(unitsFor(f, position, value))); break;
    case SQL_INT64: store(p, unitsFor(f, position, value)); break;
    case SQL_FLOAT: store(p, static_cast<float>(doubleFor(position, value))); break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: store(p, doubleFor(position, value)); break;
    case SQL_TYPE_DATE: {
        const Timestamp ts = timestampFor(position, value, false);
        store(p, encodeDate(position, value, ts.date));
        break;
    }
    case SQL_TYPE_TIME: store(p, encodeTime(timestampFor(position, value, true))); break;
    case SQL_TIMESTAMP: {
        const Timestamp ts = timestampFor(position, value, false);
        ISC_TIMESTAMP stamp{encodeDate(position, value, ts.date), encodeTime(ts)};
        store(p, stamp);
        break;
    }
    case SQL_BOOLEAN: store<FB_BOOLEAN>(p, boolFor(position, value) ? 1 : 0); break;
    case SQL_BLOB: writeBlobParameter(f, value, p, context); break;
    case SQL_NULL: break;  // "? IS NULL": only the indicator matters
    default: reject(position, value, "tipo de parâmetro não suportado");
    }
}

}  // namespace edumetra::db
