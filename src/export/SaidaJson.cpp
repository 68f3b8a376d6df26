/*
 * Builds one JSON object by writing its pieces straight to a stream in a fixed order:
 * identification and period, row sets, labels. Each row set becomes an array of row objects, and
 * each cell passes through one conversion chosen by field type, which the number and text helpers
 * finish. Commas are placed by hand, so the loops write the separator before an element and leave
 * none after the last.
 */
#include "export/SaidaJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/funcoes.h"
#include "platform/rowset/PacketFormat.h"

namespace edumetra::exports {

using rowset::Cell;
using rowset::FieldType;

namespace {

std::string textoJson(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        // Where char is signed, the bytes of accented UTF-8 letters are negative and would pass
        // the test below 0x20; the cast lets them go out unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

void escreveConjunto(std::ostream& out, const statements::ConjuntoQuadro& conjunto) {
    const auto& defs = conjunto.dados->fieldDefs();
    out << textoJson(conjunto.nome) << ": [";
    bool primeira = true;
    for (const auto& linha : conjunto.dados->visibleRows()) {
        out << (primeira ? "\n  {" : ",\n  {");
        primeira = false;
        for (std::size_t i = 0; i < defs.size(); ++i)
            out << (i ? ", " : "") << textoJson(defs[i].name) << ": "
                << valorJson(linha[i], defs[i].type);
        out << '}';
    }
    // The flag is still true when no row was visible, which gives "[]" on one line.
    out << (primeira ? "]" : "\n]");
}

}  // namespace

std::string numeroJson(double v) {
    if (!std::isfinite(v)) return "null";
    // A very large or very small double takes over 300 characters in fixed notation, hence the
    // size. No precision is given, so to_chars writes the shortest digits that read back as the
    // same value: 3.0 gives "3".
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

std::string valorJson(const Cell& c, FieldType tipo) {
    if (c.isNull()) return "null";
    switch (tipo) {
    case FieldType::Integer: return std::to_string(c.asInteger());
    case FieldType::Double: return numeroJson(c.asDouble());
    case FieldType::Boolean: return c.asBool() ? "true" : "false";
    case FieldType::Blob: return textoJson(rowset::packet::base64Encode(c.asBytes()));
    case FieldType::Date: return textoJson(core::TextoData(c.asDate()));
    case FieldType::Text: break;
    }
    return textoJson(c.asString());
}

void escreveJson(std::ostream& out, const statements::ResultadoQuadro& r) {
    out << "{\"quadro\": " << textoJson(r.quadro)
        << ", \"de\": " << textoJson(core::TextoData(r.de))
        << ", \"ate\": " << textoJson(core::TextoData(r.ate)) << ", \"unidade\": " << r.unidade
        << ", \"rowsets\": {";
    for (std::size_t k = 0; k < r.conjuntos.size(); ++k) {
        out << (k ? ", " : "");
        escreveConjunto(out, r.conjuntos[k]);
    }
    out << "}, \"labels\": {";
    for (std::size_t i = 0; i < r.labels.size(); ++i)
        out << (i ? ", " : "") << textoJson(r.labels[i].first) << ": "
            << textoJson(r.labels[i].second);
    out << "}}\n";
}

}  // namespace edumetra::exports
