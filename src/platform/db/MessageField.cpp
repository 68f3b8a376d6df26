#include <ibase.h>

#include "platform/db/FbApi.h"
#include "platform/db/MessageCodec.h"

namespace edumetra::db {

bool MessageField::isText() const { return type == SQL_TEXT || type == SQL_VARYING; }

std::vector<MessageField> describeMessage(Firebird::IMessageMetadata* metadata) {
    std::vector<MessageField> fields;
    if (!metadata) return fields;
    fb::Status status;
    const unsigned count = metadata->getCount(status.get());
    status.check();
    fields.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        MessageField f;
        f.type = metadata->getType(status.get(), i) & ~1u;
        f.subType = metadata->getSubType(status.get(), i);
        f.scale = metadata->getScale(status.get(), i);
        f.length = metadata->getLength(status.get(), i);
        f.charset = metadata->getCharSet(status.get(), i);
        f.offset = metadata->getOffset(status.get(), i);
        f.nullOffset = metadata->getNullOffset(status.get(), i);
        status.check();
        fields.push_back(f);
    }
    return fields;
}

namespace {

ColumnInfo::Type columnType(const MessageField& f) {
    using T = ColumnInfo::Type;
    switch (f.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return f.scale < 0 ? T::Decimal : T::Integer;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return T::Double;
    case SQL_TEXT:
    case SQL_VARYING: return T::Text;
    case SQL_TYPE_DATE: return T::Date;
    case SQL_TYPE_TIME: return T::Time;
    case SQL_TIMESTAMP: return T::Timestamp;
    case SQL_BLOB: return f.subType == 1 ? T::TextBlob : T::Blob;
    case SQL_BOOLEAN: return T::Boolean;
    default: return T::Other;
    }
}

int bytesPerChar(unsigned charset) {
    if (charset == 4) return 4;  // UTF8
    if (charset == 3) return 3;  // UNICODE_FSS
    return 1;
}

}  // namespace

ColumnInfo describeColumn(Firebird::IMessageMetadata* metadata, unsigned index,
                          const MessageField& field) {
    fb::Status status;
    ColumnInfo info;
    const char* alias = metadata->getAlias(status.get(), index);
    const char* relation = metadata->getRelation(status.get(), index);
    info.nullable = metadata->isNullable(status.get(), index);
    status.check();
    info.name = fb::fromClient(alias ? alias : "", 53);
    info.relation = fb::fromClient(relation ? relation : "", 53);
    info.type = columnType(field);
    info.scale = field.scale < 0 ? field.scale : 0;
    if (field.isText())
        info.charLength = static_cast<int>(field.length) / bytesPerChar(field.charset);
    return info;
}

}  // namespace edumetra::db
