#include "insight/SaidaDetalhamento.h"

#include <cmath>
#include <vector>

#include "export/SaidaCsv.h"
#include "export/SaidaJson.h"
#include "export/TextoExibicao.h"
#include "statements/FormatoValor.h"

namespace edumetra::insight {

namespace {

using rowset::Cell;
using rowset::FieldType;

// Amounts are sums of cents: written to the cent.
double centavos(double v) { return std::round(v * 100) / 100; }

Cell chave(const Lancamento& l) {
    return l.numero ? Cell(static_cast<std::int32_t>(*l.numero)) : Cell();
}

struct Coluna {
    const char* nome;    // CSV and JSON name
    const char* titulo;  // text heading
    FieldType tipo;
};

const std::vector<Coluna> kColunasLancamento = {
    {"data", "Data", FieldType::Date},           {"lancamento", "Lançamento", FieldType::Integer},
    {"conta", "Conta", FieldType::Text},         {"codigo", "Código", FieldType::Text},
    {"historico", "Histórico", FieldType::Text}, {"debito", "Débito", FieldType::Double},
    {"credito", "Crédito", FieldType::Double},   {"valor", "Valor", FieldType::Double}};

const std::vector<Coluna> kColunasComponente = {
    {"quadro", "Quadro", FieldType::Text},  {"conjunto", "Conjunto", FieldType::Text},
    {"linha", "Linha", FieldType::Integer}, {"coluna", "Coluna", FieldType::Text},
    {"titulo", "Título", FieldType::Text},  {"fator", "Sinal", FieldType::Integer},
    {"valor", "Valor", FieldType::Double}};

std::vector<Cell> celulas(const Lancamento& l) {
    return {Cell(l.data),
            chave(l),
            Cell(l.conta),
            Cell(l.codigo),
            Cell(l.historico),
            Cell(centavos(l.debito)),
            Cell(centavos(l.credito)),
            Cell(centavos(l.valor))};
}

std::vector<Cell> celulas(const Componente& c) {
    return {Cell(c.quadro),         Cell(c.conjunto), Cell(static_cast<std::int32_t>(c.linha)),
            Cell(c.coluna),         Cell(c.titulo),   Cell(static_cast<std::int32_t>(c.fator)),
            Cell(centavos(c.valor))};
}

std::vector<std::vector<Cell>> linhas(const std::vector<Lancamento>& lancamentos) {
    std::vector<std::vector<Cell>> out;
    out.reserve(lancamentos.size());
    for (const auto& l : lancamentos) out.push_back(celulas(l));
    return out;
}

std::vector<std::vector<Cell>> linhas(const Detalhamento& d, bool componentes) {
    std::vector<std::vector<Cell>> out;
    if (componentes)
        for (const auto& c : d.componentes) out.push_back(celulas(c));
    else
        for (const auto& l : d.lancamentos) out.push_back(celulas(l));
    return out;
}

std::string celulaTexto(const Cell& c, const Coluna& coluna) {
    if (c.isNull()) return "";
    if (std::string(coluna.nome) == "fator") return c.asInteger() < 0 ? "-" : "+";
    if (coluna.tipo == FieldType::Double) return statements::formataValorBR(c.asDouble());
    if (coluna.tipo == FieldType::Date) return exports::valorCsv(c, FieldType::Date);
    return exports::textoSemControle(c.asString());
}

void tabelaTexto(std::ostream& out, const std::vector<Coluna>& colunas,
                 const std::vector<std::vector<Cell>>& linhas) {
    for (std::size_t i = 0; i < colunas.size(); ++i) out << (i ? "\t" : "") << colunas[i].titulo;
    out << '\n';
    for (const auto& linha : linhas) {
        for (std::size_t i = 0; i < colunas.size(); ++i)
            out << (i ? "\t" : "") << celulaTexto(linha[i], colunas[i]);
        out << '\n';
    }
}

void tabelaJson(std::ostream& out, const std::vector<Coluna>& colunas,
                const std::vector<std::vector<Cell>>& linhas) {
    out << '[';
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        out << (k ? ",\n  {" : "\n  {");
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            out << (i ? ", " : "") << exports::valorJson(Cell(colunas[i].nome), FieldType::Text)
                << ": " << exports::valorJson(linhas[k][i], colunas[i].tipo);
        }
        out << '}';
    }
    out << (linhas.empty() ? "]" : "\n]");
}

}  // namespace

void escreveDetalhamentoTexto(std::ostream& out, const Detalhamento& d, const std::string& titulo) {
    out << exports::textoSemControle(titulo) << "\n\n";
    if (!d.lancamentos.empty()) {
        out << "Lançamentos do diário: " << d.lancamentos.size() << "\n";
        tabelaTexto(out, kColunasLancamento, linhas(d, false));
        out << '\n';
    }
    if (!d.componentes.empty()) {
        out << "Linhas que compõem o valor: " << d.componentes.size() << "\n";
        tabelaTexto(out, kColunasComponente, linhas(d, true));
        out << '\n';
    }
    if (d.lancamentos.empty() && d.componentes.empty())
        out << "Nenhum lançamento compõe este valor.\n\n";
    out << "Total: " << statements::formataValorBR(centavos(d.total)) << '\n';
}

void escreveDetalhamentoCsv(std::ostream& out, const Detalhamento& d) {
    const bool componentes = d.lancamentos.empty() && !d.componentes.empty();
    const auto& colunas = componentes ? kColunasComponente : kColunasLancamento;
    out << exports::kBomUtf8;
    for (std::size_t i = 0; i < colunas.size(); ++i) out << (i ? ";" : "") << colunas[i].nome;
    out << '\n';
    for (const auto& linha : linhas(d, componentes)) {
        for (std::size_t i = 0; i < colunas.size(); ++i)
            out << (i ? ";" : "") << exports::valorCsv(linha[i], colunas[i].tipo);
        out << '\n';
    }
    out << "TOTAL";
    for (std::size_t i = 1; i + 1 < colunas.size(); ++i) out << ';';
    out << ';' << exports::valorCsv(Cell(centavos(d.total)), FieldType::Double) << '\n';
}

void escreveDetalhamentoJson(std::ostream& out, const Detalhamento& d) {
    out << "{\"total\": " << exports::valorJson(Cell(centavos(d.total)), FieldType::Double)
        << ", \"lancamentos\": ";
    tabelaJson(out, kColunasLancamento, linhas(d, false));
    out << ", \"componentes\": ";
    tabelaJson(out, kColunasComponente, linhas(d, true));
    out << "}\n";
}

void escreveLancamentosTexto(std::ostream& out, const std::vector<Lancamento>& lancamentos) {
    tabelaTexto(out, kColunasLancamento, linhas(lancamentos));
}

void escreveLancamentosJson(std::ostream& out, const std::vector<Lancamento>& lancamentos) {
    tabelaJson(out, kColunasLancamento, linhas(lancamentos));
}

}  // namespace edumetra::insight
