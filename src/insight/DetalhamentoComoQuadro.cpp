#include "insight/DetalhamentoComoQuadro.h"

#include <cmath>

namespace edumetra::insight {

namespace {

using rowset::Cell;
using rowset::FieldType;

double centavos(double v) { return std::round(v * 100) / 100; }

Cell chave(const Lancamento& l) {
    return l.numero ? Cell(static_cast<std::int32_t>(*l.numero)) : Cell();
}

statements::ConjuntoQuadro lancamentos(const Detalhamento& d) {
    std::vector<std::vector<Cell>> linhas;
    for (const auto& l : d.lancamentos)
        linhas.push_back({Cell(l.data), chave(l), Cell(l.conta), Cell(l.codigo), Cell(l.historico),
                          Cell(centavos(l.debito)), Cell(centavos(l.credito)),
                          Cell(centavos(l.valor))});
    linhas.push_back(
        {Cell(), Cell(), Cell(), Cell(), Cell("TOTAL"), Cell(), Cell(), Cell(centavos(d.total))});
    auto rs = std::make_unique<rowset::RowSet>("lancamentos");
    rs->assign({{"DATA", FieldType::Date},
                {"LANCAMENTO", FieldType::Integer},
                {"CONTA", FieldType::Text, 15},
                {"CODIGO", FieldType::Text, 13},
                {"HISTORICO", FieldType::Text, 200},
                {"DEBITO", FieldType::Double},
                {"CREDITO", FieldType::Double},
                {"VALOR", FieldType::Double}},
               std::move(linhas));
    return {"lancamentos",
            std::move(rs),
            {{"DATA", "Data"},
             {"LANCAMENTO", "Lançamento"},
             {"CONTA", "Conta"},
             {"CODIGO", "Código"},
             {"HISTORICO", "Histórico"},
             {"DEBITO", "Débito"},
             {"CREDITO", "Crédito"},
             {"VALOR", "Valor"}}};
}

statements::ConjuntoQuadro componentes(const Detalhamento& d) {
    std::vector<std::vector<Cell>> linhas;
    for (const auto& c : d.componentes)
        linhas.push_back({Cell(c.quadro), Cell(c.conjunto),
                          Cell(static_cast<std::int32_t>(c.linha)), Cell(c.coluna), Cell(c.titulo),
                          Cell(c.fator < 0 ? "-" : "+"), Cell(centavos(c.valor))});
    linhas.push_back(
        {Cell(), Cell(), Cell(), Cell(), Cell("TOTAL"), Cell(), Cell(centavos(d.total))});
    auto rs = std::make_unique<rowset::RowSet>("componentes");
    rs->assign({{"QUADRO", FieldType::Text, 4},
                {"CONJUNTO", FieldType::Text, 20},
                {"LINHA", FieldType::Integer},
                {"COLUNA", FieldType::Text, 31},
                {"TITULO", FieldType::Text, 255},
                {"SINAL", FieldType::Text, 1},
                {"VALOR", FieldType::Double}},
               std::move(linhas));
    return {"componentes",
            std::move(rs),
            {{"QUADRO", "Quadro"},
             {"CONJUNTO", "Conjunto"},
             {"LINHA", "Linha"},
             {"COLUNA", "Coluna"},
             {"TITULO", "Título"},
             {"SINAL", "Sinal"},
             {"VALOR", "Valor"}}};
}

}  // namespace

statements::ResultadoQuadro detalhamentoComoQuadro(const Detalhamento& d, const std::string& titulo,
                                                   const db::Date& de, const db::Date& ate) {
    statements::ResultadoQuadro r;
    r.quadro = "DETALHAMENTO";
    r.titulo = titulo;
    r.de = de;
    r.ate = ate;
    if (!d.lancamentos.empty() || d.componentes.empty()) r.conjuntos.push_back(lancamentos(d));
    if (!d.componentes.empty()) r.conjuntos.push_back(componentes(d));
    return r;
}

}  // namespace edumetra::insight
