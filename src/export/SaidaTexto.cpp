/*
 * Prints a statement as aligned plain text: title and period, a table for each row set, then the
 * labels. A table takes two passes, because the column widths are known only after all cells have
 * been turned into text: the first collects the texts and the widest of each column, the second
 * pads and writes them. Widths come from larguraUtf8 and not from the byte length, in which an
 * accented letter counts twice. Text cells and label values go through textoSemControle first.
 */
#include "export/SaidaTexto.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/funcoes.h"
#include "export/TextoExibicao.h"
#include "statements/FormatoValor.h"

namespace edumetra::exports {

using rowset::Cell;
using rowset::FieldType;
using statements::ColunaTexto;
using statements::ConjuntoQuadro;
using statements::ResultadoQuadro;

namespace {

std::string preenche(const std::string& s, std::size_t largura, bool direita) {
    const std::size_t w = larguraUtf8(s);
    // Also keeps largura - w from wrapping around, both being unsigned.
    if (w >= largura) return s;
    const std::string brancos(largura - w, ' ');
    return direita ? brancos + s : s + brancos;
}

std::string celulaTexto(const Cell& c, FieldType tipo) {
    if (c.isNull()) return "";
    if (tipo == FieldType::Double) return statements::formataValorBR(c.asDouble());
    if (tipo == FieldType::Date) return core::TextoData(c.asDate());
    // Integers and the remaining types come here too, through their text form.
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
    // An unknown name comes back unchanged, so a new row set prints under its internal name until
    // it gets an entry above.
    const auto achada = legendas.find(nome);
    return achada == legendas.end() ? nome : achada->second;
}

std::vector<ColunaTexto> colunasDe(const ConjuntoQuadro& conjunto) {
    // The statement's own column list decides choice, order and captions; without one, every field
    // is shown under its field name.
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
        // campo has to name a field of this row set, since the index found is used directly on the
        // definitions and the rows.
        indices.push_back(rs.fieldIndex(c.campo));
        const auto tipo = rs.fieldDefs()[static_cast<std::size_t>(indices.back())].type;
        // Only the field type counts: amounts that a statement keeps as text align left.
        direita.push_back(tipo == FieldType::Double || tipo == FieldType::Integer);
    }
    const auto linhas = rs.visibleRows();
    std::vector<std::vector<std::string>> celulas;
    std::vector<std::size_t> largura;
    largura.reserve(colunas.size());
    // Widths start from the captions, so that a column of short values still holds its title.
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
    // Captions and rows share this, so a caption stands on the same side as its values. Trailing
    // blanks, left by the padding or by empty last cells, are cut.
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
    titulos.reserve(colunas.size());
    for (const auto& c : colunas) titulos.push_back(c.titulo);
    escreveLinha(titulos);
    std::size_t total = 0;
    for (auto w : largura) total += w;
    // Widths 10, 5 and 8 make 23, plus two gaps of 2: 27 dashes.
    out << std::string(total + 2 * (largura.size() - 1), '-') << '\n';
    for (const auto& textos : celulas) escreveLinha(textos);
}

}  // namespace

void escreveTexto(std::ostream& out, const ResultadoQuadro& r) {
    out << r.quadro << " - " << r.titulo << '\n';
    out << "Período: " << core::TextoData(r.de) << "  até  " << core::TextoData(r.ate)
        << "    Unidade: R$ " << r.unidade << "\n\n";
    for (const auto& conjunto : r.conjuntos) {
        // A single row set goes without a caption, as the statement's title already stands above
        // it.
        if (r.conjuntos.size() > 1) out << legenda(conjunto.nome) << '\n';
        escreveTabelaTexto(out, conjunto);
        out << '\n';
    }
    for (const auto& [nome, valor] : r.labels)
        out << legenda(nome) << ": " << textoSemControle(valor) << '\n';
}

}  // namespace edumetra::exports
