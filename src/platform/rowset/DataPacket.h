#pragma once
// The XML data packet of a row set: the stored form of in-memory tables such as the
// signature definitions. Layout:
//
//   <?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>
//   <FIELD attrname="COD_EMPRESA" fieldtype="string" WIDTH="6"/>...</FIELDS><PARAMS/>
//   </METADATA><ROWDATA><ROW COD_EMPRESA="12" FAZ_ESQUERDA="TRUE" .../></ROWDATA></DATAPACKET>
//
// (written on one line). Field types: "string" with WIDTH (no WIDTH: unlimited text),
// "i4", "r8", "boolean", "date", "bin.hex" with SUBTYPE="Binary"; a required field
// carries required="true". Row values: integers in decimal, doubles with '.' in their
// shortest exact form, Booleans "TRUE"/"FALSE", dates "yyyymmdd", blobs in base64,
// text as UTF-8 with XML escapes (line breaks and tabs as character references). A null
// value is an absent attribute; an empty text is an empty attribute. The packet holds
// plain rows: the change log is not written.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/rowset/RowSet.h"

namespace edumetra::rowset {

// A packet that cannot be read; what() tells why in Portuguese.
class PacketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes every stored row (regardless of filter and index order) in storage order. A
// closed row set writes its structure without rows. Throws std::logic_error without
// field definitions or with a row being inserted or edited (post it first), and
// PacketError for a field name that cannot be an XML attribute name.
void saveToXml(const RowSet& rowSet, std::ostream& out);
std::string toXml(const RowSet& rowSet);

// Replaces structure and rows of rowSet with the packet's and opens it with an empty
// change log. The packet is read completely first: on any fault (not XML, another root,
// unknown field type, bad value, a row with pending changes) PacketError is thrown and
// rowSet is left as it was. Besides UTF-8, packets written in Windows-1252 are read.
// Also read: "i2" (integer), "fixed" (double), "string.uni" (text), and
// "bin.hex" with SUBTYPE="Text" (unlimited text, base64).
void loadFromXml(RowSet& rowSet, std::string_view xml);

}  // namespace edumetra::rowset
