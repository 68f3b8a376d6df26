// Writing a row set as an XML data packet.
#include <sstream>

#include "platform/rowset/DataPacket.h"
#include "platform/rowset/PacketFormat.h"

namespace edumetra::rowset {

namespace {

std::string fieldElement(const FieldDef& def) {
    std::string out = "<FIELD attrname=\"" + packet::escapeAttribute(def.name) + "\"";
    switch (def.type) {
    case FieldType::Text:
        out += " fieldtype=\"string\"";
        if (def.size > 0) out += " WIDTH=\"" + std::to_string(def.size) + "\"";
        break;
    case FieldType::Integer: out += " fieldtype=\"i4\""; break;
    case FieldType::Double: out += " fieldtype=\"r8\""; break;
    case FieldType::Boolean: out += " fieldtype=\"boolean\""; break;
    case FieldType::Date: out += " fieldtype=\"date\""; break;
    case FieldType::Blob: out += " fieldtype=\"bin.hex\" SUBTYPE=\"Binary\""; break;
    }
    if (def.required) out += " required=\"true\"";
    return out + "/>";
}

std::string rowElement(const std::vector<FieldDef>& defs, const std::vector<Cell>& row) {
    std::string out = "<ROW";
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (row[i].isNull()) continue;
        out += " " + defs[i].name + "=\"" +
               packet::escapeAttribute(packet::encodeValue(row[i], defs[i].type)) + "\"";
    }
    return out + "/>";
}

void checkWritable(const RowSet& rowSet) {
    const std::string prefix = rowSet.name().empty() ? "" : rowSet.name() + ": ";
    if (!rowSet.hasFieldDefs())
        throw std::logic_error(prefix + "O conjunto de dados não tem definição de campos");
    if (rowSet.state() == RowSet::State::Insert || rowSet.state() == RowSet::State::Edit)
        throw std::logic_error(
            prefix + "Grave ou cancele o registro em edição antes de salvar o pacote XML");
    for (const FieldDef& def : rowSet.fieldDefs())
        if (!packet::isXmlName(def.name))
            throw PacketError(prefix + "O nome do campo '" + def.name +
                              "' não pode ser gravado no pacote XML");
}

}  // namespace

void saveToXml(const RowSet& rowSet, std::ostream& out) {
    checkWritable(rowSet);
    const auto& defs = rowSet.fieldDefs();
    out << "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET "
           "Version=\"2.0\"><METADATA><FIELDS>";
    for (const FieldDef& def : defs) out << fieldElement(def);
    out << "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const auto& row : rowSet.allRows()) out << rowElement(defs, row);
    out << "</ROWDATA></DATAPACKET>";
}

std::string toXml(const RowSet& rowSet) {
    std::ostringstream out;
    saveToXml(rowSet, out);
    return out.str();
}

}  // namespace edumetra::rowset
