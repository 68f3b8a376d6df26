#pragma once
// Value and type encodings of the XML data packet (see DataPacket.h).

#include <optional>
#include <string>
#include <string_view>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset::packet {

std::string base64Encode(const Bytes& bytes);
std::optional<Bytes> base64Decode(std::string_view text);  // nullopt when malformed

// The attribute text of a non-null value of a field of the given type.
std::string encodeValue(const Cell& value, FieldType type);

// The value of an attribute for the field; nullopt when the text is not a valid value
// of the field's type (or text longer than the field's size).
std::optional<Cell> decodeValue(std::string_view text, const FieldDef& field);

// Text escaped for a double-quoted XML attribute.
std::string escapeAttribute(std::string_view text);

bool isXmlName(std::string_view name);
bool isValidUtf8(std::string_view text);

}  // namespace edumetra::rowset::packet
