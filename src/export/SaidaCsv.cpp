/*
 * Turns a statement into CSV text, either one piece per row set or all of them in one stream. Both
 * ways go through the same row-set writer, which first scans the visible rows for text columns
 * made up of formatted amounts, then writes the field names and each cell by its type. Amounts
 * leave with a decimal comma and without quotes, which works because the separator is a semicolon.
 */
#include "export/SaidaCsv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "core/funcoes.h"
#include "export/SaidaJson.h"
#include "platform/rowset/PacketFormat.h"

namespace edumetra::exports {

using rowset::Cell;
using rowset::FieldType;
using statements::ConjuntoQuadro;
using statements::ResultadoQuadro;

namespace {

// An amount: two decimals when it has no more (every stored amount), else all its digits;
// decimal comma, no thousands separator.
std::string numeroCsv(double v) {
    if (!std::isfinite(v)) return "";
    std::string s;
    // 1234.5 gives "1234,50"; 0.125 is 12.5 hundredths, so it keeps its digits as "0,125". The
    // tolerance absorbs binary rounding in the product.
    if (std::fabs(v * 100 - std::round(v * 100)) < 1e-6) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        s = buf;
        // A tiny negative such as -0.0000000001 is printed with a minus sign before this.
        if (s == "-0.00") s = "0.00";
    } else {
        s = numeroJson(v);
    }
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// An amount as the statements format it for print: "1.234.567,89", "-12,00".
bool valorFormatado(const std::string& s) {
    // The grouping dots are required: "1234,56" does not match, nor does "12,5", and either one
    // keeps its column as text.
    static const std::regex formato(R"(-?\d{1,3}(\.\d{3})*,\d{2})");
    return std::regex_match(s, formato);
}

// Text columns that hold formatted amounts only (at least one), written as numbers.
std::vector<bool> colunasDeValores(const rowset::RowSet& rs) {
    const auto& defs = rs.fieldDefs();
    std::vector<bool> valores(defs.size(), false);
    const auto linhas = rs.visibleRows();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].type != FieldType::Text) continue;
        bool algum = false, todos = true;
        for (const auto& linha : linhas) {
            // Blanks decide nothing, and a column with blanks alone stays text because algum
            // remains false.
            if (linha[i].isNull() || linha[i].asString().empty()) continue;
            algum = true;
            if (!valorFormatado(linha[i].asString())) {
                todos = false;
                break;
            }
        }
        valores[i] = algum && todos;
    }
    return valores;
}

std::string textoComoNumero(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
    return s;
}

// A number written as text ("-12", "+3,5", "-1.234,00"): a spreadsheet reads it as that number.
bool textoNumerico(const std::string& s) {
    static const std::regex numero(R"([+-]?\d[\d.]*(,\d+)?)");
    return std::regex_match(s, numero);
}

// What a spreadsheet would run as a formula is kept as text by a leading apostrophe.
std::string semFormula(std::string s) {
    // "=A1" becomes "'=A1" and "-x" becomes "'-x", while "-12" passes unchanged as a number.
    const bool formula = !s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@');
    return formula && !textoNumerico(s) ? "'" + s : s;
}

std::string celulaCsv(const Cell& c, FieldType tipo, bool valorEmTexto) {
    if (c.isNull()) return "";
    if (tipo == FieldType::Double) return numeroCsv(c.asDouble());
    // Returned ahead of the formula check and the quoting: what is left is digits, a comma and
    // perhaps a minus, which need neither.
    if (valorEmTexto) return textoComoNumero(c.asString());
    std::string s = tipo == FieldType::Date   ? core::TextoData(c.asDate())
                    : tipo == FieldType::Blob ? rowset::packet::base64Encode(c.asBytes())
                                              : semFormula(c.asString());
    if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
    // Quotes inside are doubled: a;"b" is written as "a;""b""".
    std::string q = "\"";
    for (char ch : s) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return q + "\"";
}

void escreveCsvConjunto(std::ostream& out, const ConjuntoQuadro& conjunto) {
    const auto& defs = conjunto.dados->fieldDefs();
    // Decided per column before the first row is written, since one text that is no amount keeps
    // the whole column as text.
    const auto valores = colunasDeValores(*conjunto.dados);
    for (std::size_t i = 0; i < defs.size(); ++i) out << (i ? ";" : "") << defs[i].name;
    out << '\n';
    for (const auto& linha : conjunto.dados->visibleRows()) {
        for (std::size_t i = 0; i < defs.size(); ++i)
            out << (i ? ";" : "") << celulaCsv(linha[i], defs[i].type, valores[i]);
        out << '\n';
    }
}

}  // namespace

std::vector<ArquivoCsv> arquivosCsv(const ResultadoQuadro& r) {
    std::vector<ArquivoCsv> arquivos;
    for (const auto& conjunto : r.conjuntos) {
        std::ostringstream out;
        out << kBomUtf8;
        escreveCsvConjunto(out, conjunto);
        arquivos.push_back({conjunto.nome, out.str()});
    }
    return arquivos;
}

void escreveCsv(std::ostream& out, const ResultadoQuadro& r) {
    out << kBomUtf8;
    bool primeiro = true;
    for (const auto& conjunto : r.conjuntos) {
        if (!primeiro) out << '\n';
        primeiro = false;
        if (r.conjuntos.size() > 1) out << '[' << conjunto.nome << "]\n";
        escreveCsvConjunto(out, conjunto);
    }
}

// With a single value there is no column to judge, so a text such as "1.234,56" keeps its dots
// here.
std::string valorCsv(const Cell& c, FieldType tipo) { return celulaCsv(c, tipo, false); }

}  // namespace edumetra::exports
