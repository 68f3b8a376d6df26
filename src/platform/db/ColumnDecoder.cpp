#include <ibase.h>

#include <cstring>

#include "platform/db/FbApi.h"
#include "platform/db/MessageCodec.h"

namespace edumetra::db {

namespace {

template <typename T>
T load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

Date decodeDate(ISC_DATE date) {
    unsigned y = 0, m = 0, d = 0;
    fb::util()->decodeDate(date, &y, &m, &d);
    return Date{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

void decodeTime(ISC_TIME time, Timestamp& ts) {
    unsigned h = 0, m = 0, s = 0, f = 0;
    fb::util()->decodeTime(time, &h, &m, &s, &f);
    ts.hour = static_cast<int>(h);
    ts.minute = static_cast<int>(m);
    ts.second = static_cast<int>(s);
    ts.fraction = static_cast<int>(f);
}

Value numberValue(std::int64_t units, int scale) {
    if (scale < 0) return Decimal{units, scale};
    for (int i = 0; i < scale; ++i) units *= 10;  // positive scales do not occur in practice
    return Value(units);
}

}  // namespace

void readColumn(const MessageField& f, const unsigned char* buffer, const BlobContext& context,
                Value& value) {
    if (load<short>(buffer + f.nullOffset) != 0) {
        value = Value();
        return;
    }
    const unsigned char* p = buffer + f.offset;
    switch (f.type) {
    case SQL_TEXT:
        value =
            fb::fromClient(std::string_view(reinterpret_cast<const char*>(p), f.length), f.charset);
        break;
    case SQL_VARYING: {
        const auto length = load<unsigned short>(p);
        value = fb::fromClient(std::string_view(reinterpret_cast<const char*>(p + 2), length),
                               f.charset);
        break;
    }
    case SQL_SHORT: value = numberValue(load<short>(p), f.scale); break;
    case SQL_LONG: value = numberValue(load<std::int32_t>(p), f.scale); break;
    case SQL_INT64: value = numberValue(load<std::int64_t>(p), f.scale); break;
    case SQL_FLOAT: value = static_cast<double>(load<float>(p)); break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: value = load<double>(p); break;
    case SQL_TYPE_DATE: value = decodeDate(load<ISC_DATE>(p)); break;
    case SQL_TYPE_TIME: {
        Timestamp ts;  // a time of day: the date part stays zero
        decodeTime(load<ISC_TIME>(p), ts);
        value = ts;
        break;
    }
    case SQL_TIMESTAMP: {
        const auto stamp = load<ISC_TIMESTAMP>(p);
        Timestamp ts{decodeDate(stamp.timestamp_date)};
        decodeTime(stamp.timestamp_time, ts);
        value = ts;
        break;
    }
    case SQL_BOOLEAN: value = load<FB_BOOLEAN>(p) != 0; break;
    case SQL_BLOB: {
        std::string data = readBlob(context, load<ISC_QUAD>(p));
        if (f.subType == 1)
            value = fb::fromClient(data, f.charset);
        else
            value = Bytes(data.begin(), data.end());
        break;
    }
    default:
        value = Value();  // types this layer does not read (arrays)
        break;
    }
}

}  // namespace edumetra::db
