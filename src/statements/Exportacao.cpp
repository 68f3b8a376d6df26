#include "statements/Exportacao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>

#include "core/funcoes.h"

namespace edumetra::statements {

using rowset::Cell;
using rowset::FieldType;

namespace {

std::size_t larguraUtf8(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string preenche(const std::string& s, std::size_t largura, bool direita) {
    const std::size_t w = larguraUtf8(s);
    if (w >= largura) return s;
    const std::string brancos(largura - w, ' ');
    return direita ? brancos + s : s + brancos;
}

std::string numeroJson(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

std::string textoJson(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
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

std::string base64(const rowset::Bytes& dados) {
    static const char* tabela =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < dados.size(); i += 3) {
        std::uint32_t n = dados[i] << 16;
        if (i + 1 < dados.size()) n |= dados[i + 1] << 8;
        if (i + 2 < dados.size()) n |= dados[i + 2];
        out += tabela[(n >> 18) & 63];
        out += tabela[(n >> 12) & 63];
        out += i + 1 < dados.size() ? tabela[(n >> 6) & 63] : '=';
        out += i + 2 < dados.size() ? tabela[n & 63] : '=';
    }
    return out;
}

std::string celulaJson(const Cell& c, FieldType tipo) {
    if (c.isNull()) return "null";
    switch (tipo) {
        case FieldType::Integer: return std::to_string(c.asInteger());
        case FieldType::Double: return numeroJson(c.asDouble());
        case FieldType::Boolean: return c.asBool() ? "true" : "false";
        case FieldType::Blob: return textoJson(base64(c.asBytes()));
        case FieldType::Date: return textoJson(core::TextoData(c.asDate()));
        case FieldType::Text: break;
    }
    return textoJson(c.asString());
}

// An amount: two decimals when it has no more (every stored amount), else all its digits;
// decimal comma, no thousands separator.
std::string numeroCsv(double v) {
    if (!std::isfinite(v)) return "";
    std::string s;
    if (std::fabs(v * 100 - std::round(v * 100)) < 1e-6) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        s = buf;
        if (s == "-0.00") s = "0.00";
    } else {
        s = numeroJson(v);
    }
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// An amount as the statements format it for print: "1.234.567,89", "-12,00".
bool valorFormatado(const std::string& s) {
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
    const bool formula = !s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@');
    return formula && !textoNumerico(s) ? "'" + s : s;
}

std::string celulaCsv(const Cell& c, FieldType tipo, bool valorEmTexto) {
    if (c.isNull()) return "";
    if (tipo == FieldType::Double) return numeroCsv(c.asDouble());
    if (valorEmTexto) return textoComoNumero(c.asString());
    const std::string s = tipo == FieldType::Date ? core::TextoData(c.asDate())
                          : tipo == FieldType::Blob ? base64(c.asBytes())
                                                    : semFormula(c.asString());
    if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char ch : s) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return q + "\"";
}

void escreveCsvConjunto(std::ostream& out, const ConjuntoQuadro& conjunto) {
    const auto& defs = conjunto.dados->fieldDefs();
    const auto valores = colunasDeValores(*conjunto.dados);
    for (std::size_t i = 0; i < defs.size(); ++i) out << (i ? ";" : "") << defs[i].name;
    out << '\n';
    for (const auto& linha : conjunto.dados->visibleRows()) {
        for (std::size_t i = 0; i < defs.size(); ++i)
            out << (i ? ";" : "") << celulaCsv(linha[i], defs[i].type, valores[i]);
        out << '\n';
    }
}

std::string celulaTexto(const Cell& c, FieldType tipo) {
    if (c.isNull()) return "";
    if (tipo == FieldType::Double) return formataValorBR(c.asDouble());
    if (tipo == FieldType::Date) return core::TextoData(c.asDate());
    return textoSemControle(c.asString());
}

// What a person reads for a row set or a label: the caption the printed statement gives that
// part (the internal name when there is none).
std::string legenda(const std::string& nome) {
    static const std::map<std::string, std::string> legendas = {
        {"cdsQ2", "Receitas Vinculadas"},
        {"cdsFundeb", "Receitas da Complementação do Fundeb"},
        {"cdsQ5A", "Receitas do FUNDEB"},
        {"cdsQ5B", "Retenção e Resultado do FUNDEB"},
        {"cdsQ5C", "Despesas com Recursos do FUNDEB"},
        {"cdsQ5D", "Complementação da União VAAT - Aplicação em Despesas de Capital"},
        {"cdsQ5E", "Complementação da União VAAT - Aplicação em Educação Infantil"},
        {"PP_VAAT_ARRECADADO", "Total da Complementação da União VAAT arrecadado"},
        {"cdsQ51A", "Receitas de Exercícios Anteriores Não Aplicadas"},
        {"cdsQ51B", "Despesas com Recursos do FUNDEF"},
        {"cdsQ51C", "Saldo Pendente de Aplicação"},
        {"cdsQ6A", "Receitas de Impostos"},
        {"cdsQ6B", "Aplicação Mínima Constitucional"},
        {"cdsQ6C", "Despesas Próprias em Educação"},
        {"cdsQ9A1", "Receitas e Aplicações Mínimas"},
        {"cdsQ9A2", "Receitas do FUNDEF e Recursos Vinculados"},
        {"cdsQ9B", "Aplicação em Educação"},
    };
    const auto achada = legendas.find(nome);
    return achada == legendas.end() ? nome : achada->second;
}

std::vector<ColunaTexto> colunasDe(const ConjuntoQuadro& conjunto) {
    if (!conjunto.colunasTexto.empty()) return conjunto.colunasTexto;
    std::vector<ColunaTexto> colunas;
    for (const auto& f : conjunto.dados->fieldDefs()) colunas.push_back({f.name, f.name});
    return colunas;
}

void escreveTabelaTexto(std::ostream& out, const ConjuntoQuadro& conjunto) {
    const auto& rs = *conjunto.dados;
    const auto colunas = colunasDe(conjunto);
    std::vector<int> indices;
    std::vector<bool> direita;
    for (const auto& c : colunas) {
        indices.push_back(rs.fieldIndex(c.campo));
        const auto tipo = rs.fieldDefs()[static_cast<std::size_t>(indices.back())].type;
        direita.push_back(tipo == FieldType::Double || tipo == FieldType::Integer);
    }
    const auto linhas = rs.visibleRows();
    std::vector<std::vector<std::string>> celulas;
    std::vector<std::size_t> largura;
    for (const auto& c : colunas) largura.push_back(larguraUtf8(c.titulo));
    for (const auto& linha : linhas) {
        std::vector<std::string> textos;
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            const auto idx = static_cast<std::size_t>(indices[i]);
            textos.push_back(celulaTexto(linha[idx], rs.fieldDefs()[idx].type));
            largura[i] = std::max(largura[i], larguraUtf8(textos.back()));
        }
        celulas.push_back(std::move(textos));
    }
    auto escreveLinha = [&](const std::vector<std::string>& textos) {
        std::string linha;
        for (std::size_t i = 0; i < textos.size(); ++i) {
            if (i) linha += "  ";
            linha += preenche(textos[i], largura[i], direita[i]);
        }
        while (!linha.empty() && linha.back() == ' ') linha.pop_back();
        out << linha << '\n';
    };
    std::vector<std::string> titulos;
    for (const auto& c : colunas) titulos.push_back(c.titulo);
    escreveLinha(titulos);
    std::size_t total = 0;
    for (auto w : largura) total += w;
    out << std::string(total + 2 * (largura.size() - 1), '-') << '\n';
    for (const auto& textos : celulas) escreveLinha(textos);
}

}  // namespace

std::string formataValorBR(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(valor));
    std::string s(buf);
    const auto ponto = s.find('.');
    std::string inteiro = s.substr(0, ponto);
    std::string agrupado;
    for (std::size_t i = 0; i < inteiro.size(); ++i) {
        if (i && (inteiro.size() - i) % 3 == 0) agrupado += '.';
        agrupado += inteiro[i];
    }
    const bool negativo = valor < 0 && s != "0.00";
    return (negativo ? "-" : "") + agrupado + "," + s.substr(ponto + 1);
}

std::string textoSemControle(const std::string& texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const bool c1 = c == 0xC2 && i + 1 < texto.size() && static_cast<unsigned char>(texto[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(texto[i + 1]) <= 0x9F;  // U+0080..U+009F
        if (c == '\t' || c == '\n' || c == '\r') {
            saida += ' ';
        } else if (c < 0x20 || c == 0x7F || c1) {
            saida += "\xEF\xBF\xBD";
            if (c1) ++i;
        } else {
            saida += static_cast<char>(c);
        }
    }
    return saida;
}

void escreveTexto(std::ostream& out, const ResultadoQuadro& r) {
    out << r.quadro << " - " << r.titulo << '\n';
    out << "Período: " << core::TextoData(r.de) << "  até  " << core::TextoData(r.ate) << "    Unidade: R$ "
        << r.unidade << "\n\n";
    for (const auto& conjunto : r.conjuntos) {
        if (r.conjuntos.size() > 1) out << legenda(conjunto.nome) << '\n';
        escreveTabelaTexto(out, conjunto);
        out << '\n';
    }
    for (const auto& [nome, valor] : r.labels) out << legenda(nome) << ": " << textoSemControle(valor) << '\n';
}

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

std::string valorCsv(const Cell& c, FieldType tipo) { return celulaCsv(c, tipo, false); }

std::string valorJson(const Cell& c, FieldType tipo) { return celulaJson(c, tipo); }

void escreveJson(std::ostream& out, const ResultadoQuadro& r) {
    out << "{\"quadro\": " << textoJson(r.quadro) << ", \"de\": " << textoJson(core::TextoData(r.de))
        << ", \"ate\": " << textoJson(core::TextoData(r.ate)) << ", \"unidade\": " << r.unidade
        << ", \"rowsets\": {";
    for (std::size_t k = 0; k < r.conjuntos.size(); ++k) {
        const auto& conjunto = r.conjuntos[k];
        const auto& defs = conjunto.dados->fieldDefs();
        out << (k ? ", " : "") << textoJson(conjunto.nome) << ": [";
        bool primeira = true;
        for (const auto& linha : conjunto.dados->visibleRows()) {
            out << (primeira ? "\n  {" : ",\n  {");
            primeira = false;
            for (std::size_t i = 0; i < defs.size(); ++i)
                out << (i ? ", " : "") << textoJson(defs[i].name) << ": "
                    << celulaJson(linha[i], defs[i].type);
            out << '}';
        }
        out << (primeira ? "]" : "\n]");
    }
    out << "}, \"labels\": {";
    for (std::size_t i = 0; i < r.labels.size(); ++i)
        out << (i ? ", " : "") << textoJson(r.labels[i].first) << ": "
            << textoJson(r.labels[i].second);
    out << "}}\n";
}

}  // namespace edumetra::statements
