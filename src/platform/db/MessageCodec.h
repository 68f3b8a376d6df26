#pragma once
// Reading and writing values in Firebird message buffers, as the metadata describes them.

#include <firebird/Interface.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Statement.h"
#include "platform/db/Value.h"

namespace edumetra::db {

// One field of a message, copied out of IMessageMetadata.
struct MessageField {
    unsigned type = 0;  // SQL_xxx without the nullable bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charset = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    bool isText() const;  // SQL_TEXT or SQL_VARYING
};

std::vector<MessageField> describeMessage(Firebird::IMessageMetadata* metadata);
ColumnInfo describeColumn(Firebird::IMessageMetadata* metadata, unsigned index,
                          const MessageField& field);

// The transaction a blob is read from or written in.
struct BlobContext {
    Firebird::IAttachment* attachment = nullptr;
    Firebird::ITransaction* transaction = nullptr;
};

std::string readBlob(const BlobContext& context, const ISC_QUAD& id);
ISC_QUAD writeBlob(const BlobContext& context, std::string_view data);

// The client-side text a value becomes in a text parameter (charset of the field).
void textForParameter(const Value& value, const MessageField& field, std::string& out);

// Writes value into buffer at the field. For text fields `text` holds textForParameter's
// result. Conversion failures throw std::invalid_argument (Portuguese message).
void writeParameter(const MessageField& field, std::size_t position, const Value& value,
                    const std::string& text, unsigned char* buffer, const BlobContext& context);

// Reads the field of a fetched row into value.
void readColumn(const MessageField& field, const unsigned char* buffer, const BlobContext& context,
                Value& value);

}  // namespace edumetra::db
