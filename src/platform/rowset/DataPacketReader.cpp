// Reading an XML data packet into a row set: parsed completely, then swapped in.
#include <pugixml.hpp>

#include <charconv>
#include <cstring>

#include "platform/db/Win1252.h"
#include "platform/rowset/DataPacket.h"
#include "platform/rowset/FieldNames.h"
#include "platform/rowset/PacketFormat.h"
#include "platform/rowset/Utf8.h"

namespace edumetra::rowset {

namespace {

struct PacketField {
    FieldDef def;
    bool base64Text = false;  // "bin.hex" SUBTYPE="Text": text stored in base64
};

[[noreturn]] void fail(const std::string& why) { throw PacketError("Pacote XML inválido: " + why); }

std::string shown(std::string_view value) {
    std::string text(value);
    if (utf8::length(text) > 40) {
        utf8::cut(text, 40);
        text += "...";
    }
    return "'" + text + "'";
}

pugi::xml_node requireChild(pugi::xml_node parent, const char* name) {
    pugi::xml_node child = parent.child(name);
    if (!child) fail(std::string("falta o elemento ") + name + " em " + parent.name());
    return child;
}

int readWidth(const pugi::xml_node& node, const std::string& field) {
    const pugi::xml_attribute width = node.attribute("WIDTH");
    if (!width) return 0;
    const std::string_view text = width.value();
    int value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || value <= 0)
        fail("tamanho " + shown(text) + " inválido no campo '" + field + "'");
    return value;
}

PacketField readField(const pugi::xml_node& node, std::size_t position) {
    PacketField f;
    f.def.name = node.attribute("attrname").value();
    if (f.def.name.empty())
        fail("o campo n.º " + std::to_string(position) + " não tem nome (attrname)");
    const std::string type = node.attribute("fieldtype").value();
    const std::string subtype = node.attribute("SUBTYPE").value();
    if (type == "string" || type == "string.uni") {
        f.def.type = FieldType::Text;
        f.def.size = readWidth(node, f.def.name);
    } else if (type == "i4" || type == "i2") {
        f.def.type = FieldType::Integer;
    } else if (type == "r8" || type == "fixed") {
        f.def.type = FieldType::Double;
    } else if (type == "boolean") {
        f.def.type = FieldType::Boolean;
    } else if (type == "date") {
        f.def.type = FieldType::Date;
    } else if (type == "bin.hex" && (subtype.empty() || subtype == "Binary")) {
        f.def.type = FieldType::Blob;
    } else if (type == "bin.hex" && subtype == "Text") {
        f.def.type = FieldType::Text;
        f.base64Text = true;
    } else {
        fail("tipo de campo desconhecido " + shown(type + (subtype.empty() ? "" : "/" + subtype)) +
             " no campo '" + f.def.name + "'");
    }
    f.def.required = std::strcmp(node.attribute("required").value(), "true") == 0;
    return f;
}

std::vector<PacketField> readFields(const pugi::xml_node& fieldsNode) {
    std::vector<PacketField> fields;
    std::vector<FieldDef> defs;
    for (pugi::xml_node node : fieldsNode.children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::strcmp(node.name(), "FIELD") != 0)
            fail(std::string("elemento inesperado '") + node.name() + "' em FIELDS");
        PacketField f = readField(node, fields.size() + 1);
        if (findField(defs, f.def.name) >= 0)
            fail("o campo '" + f.def.name + "' aparece duas vezes");
        defs.push_back(f.def);
        fields.push_back(std::move(f));
    }
    if (fields.empty()) fail("o pacote não define nenhum campo");
    return fields;
}

Cell readValue(std::string_view text, const PacketField& field, std::size_t rowNumber) {
    std::optional<Cell> value;
    if (field.base64Text) {
        if (auto bytes = packet::base64Decode(text))
            value = Cell(std::string(bytes->begin(), bytes->end()));
    } else {
        value = packet::decodeValue(text, field.def);
    }
    if (!value)
        fail("valor " + shown(text) + " inválido para o campo '" + field.def.name + "' na linha " +
             std::to_string(rowNumber));
    return std::move(*value);
}

std::vector<Cell> readRow(const pugi::xml_node& node, const std::vector<PacketField>& fields,
                          const std::vector<FieldDef>& defs, std::size_t rowNumber) {
    std::vector<Cell> row(fields.size());
    for (pugi::xml_attribute attr : node.attributes()) {
        const std::string_view name = attr.name();
        if (name == "RowState") {
            if (std::string_view(attr.value()) != "0")
                fail("a linha " + std::to_string(rowNumber) +
                     " tem alterações pendentes (RowState), que não são lidas");
            continue;
        }
        const int i = findField(defs, name);
        if (i < 0)
            fail("o atributo '" + std::string(name) + "' da linha " + std::to_string(rowNumber) +
                 " não corresponde a nenhum campo");
        row[static_cast<std::size_t>(i)] =
            readValue(attr.value(), fields[static_cast<std::size_t>(i)], rowNumber);
    }
    return row;
}

pugi::xml_node parseRoot(pugi::xml_document& document, std::string_view xml) {
    const std::string text = packet::isValidUtf8(xml) ? std::string(xml) : db::win1252ToUtf8(xml);
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result || !document.document_element())
        fail("o conteúdo não é um documento XML bem formado (erro no caractere " +
             std::to_string(result.offset + 1) + ")");
    pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "DATAPACKET") != 0)
        fail(std::string("o elemento raiz é '") + root.name() + "' e deveria ser DATAPACKET");
    const pugi::xml_attribute version = root.attribute("Version");
    if (version && std::strcmp(version.value(), "2.0") != 0)
        fail("versão " + shown(version.value()) + " não suportada (esperada 2.0)");
    return root;
}

}  // namespace

void loadFromXml(RowSet& rowSet, std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node root = parseRoot(document, xml);
    const std::vector<PacketField> fields =
        readFields(requireChild(requireChild(root, "METADATA"), "FIELDS"));
    std::vector<FieldDef> defs;
    defs.reserve(fields.size());
    for (const PacketField& f : fields) defs.push_back(f.def);

    std::vector<std::vector<Cell>> rows;
    for (pugi::xml_node node : requireChild(root, "ROWDATA").children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::strcmp(node.name(), "ROW") != 0)
            fail(std::string("elemento inesperado '") + node.name() + "' em ROWDATA");
        rows.push_back(readRow(node, fields, defs, rows.size() + 1));
    }
    try {
        rowSet.assign(std::move(defs), std::move(rows));
    } catch (const std::invalid_argument& e) {  // a value the row set does not take
        fail(e.what());
    }
}

}  // namespace edumetra::rowset
