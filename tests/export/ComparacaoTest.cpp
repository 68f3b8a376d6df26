// Lines of a statement beside the earlier period's: matching, differences, changes and marks.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "export/ComparacaoQuadros.h"

namespace edumetra::testes {
namespace {

using rowset::Cell;
using rowset::FieldType;
using statements::ResultadoQuadro;

struct Linha {
    int seq;
    std::string receita;
    std::optional<double> acumulado;  // nothing: a caption line
};

// Builds a statement with a single row set and a period that starts on 1 January of the year of
// `ate`. ACUMULADO_PER is 0.5 in every row, so it never tells two lines apart.
ResultadoQuadro quadro(const std::vector<Linha>& linhas, db::Date ate) {
    std::vector<std::vector<Cell>> rows;
    for (const auto& l : linhas)
        rows.push_back({Cell(l.seq), Cell(l.receita), l.acumulado ? Cell(*l.acumulado) : Cell(), Cell(0.5)});
    auto dados = std::make_unique<rowset::RowSet>("cdsQ1");
    // The fields must stay in the order of the cells pushed above, because assign receives the
    // rows as plain lists of cells.
    dados->assign({{"SEQ", FieldType::Integer}, {"RECEITA", FieldType::Text, 13},
                   {"ACUMULADO", FieldType::Double}, {"ACUMULADO_PER", FieldType::Double}},
                  std::move(rows));
    ResultadoQuadro r;
    r.quadro = "QUADRO 1";
    r.titulo = "Receitas";
    r.de = {ate.year, 1, 1};
    r.ate = ate;
    r.conjuntos.push_back({"cdsQ1", std::move(dados),
                           {{"RECEITA", "Receita"}, {"ACUMULADO", "Arrecadação"}, {"ACUMULADO_PER", "%"}}});
    return r;
}

struct Esperado {
    // An empty optional here means the cell must be null, which differs from 0.0: a line new in
    // this period has 0.0 as its earlier amount but no percentage.
    std::optional<double> anterior, diferenca, variacao;
    bool destaque;
};

struct Caso {
    const char* nome;
    std::vector<Linha> atual, anterior;
    Esperado esperado;  // of the one line of the answer
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in failures instead
// of the bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class Comparacao : public ::testing::TestWithParam<Caso> {};

std::optional<double> numero(const Cell& c) { return c.isNull() ? std::nullopt : std::optional(c.asDouble()); }

TEST_P(Comparacao, DiferencaVariacaoEDestaque) {
    const Caso& caso = GetParam();
    const auto r = exportacao::comparaQuadros(quadro(caso.atual, {2024, 6, 30}), quadro(caso.anterior, {2024, 3, 31}),
                                              20.0);
    const auto linhas = r.conjuntos.at(0).dados->visibleRows();
    // Has to stop the test on failure, since `campo` reads linhas[0].
    ASSERT_EQ(linhas.size(), 1u);
    auto& dados = *r.conjuntos.at(0).dados;
    auto campo = [&](const std::string& nome) { return linhas[0][static_cast<std::size_t>(dados.fieldIndex(nome))]; };
    EXPECT_EQ(numero(campo("ACUMULADO_ANT")), caso.esperado.anterior);
    EXPECT_EQ(numero(campo("ACUMULADO_DIF")), caso.esperado.diferenca);
    EXPECT_EQ(numero(campo("ACUMULADO_DIF_PER")), caso.esperado.variacao);
    EXPECT_EQ(campo("DESTAQUE").asString(), caso.esperado.destaque ? "*" : "");
    // Percentages are shown, not compared.
    EXPECT_LT(dados.fieldIndex("ACUMULADO_PER_ANT"), 0);
}

// The percentage is the difference over the absolute earlier amount: from -200 to -100 the
// difference is 100, and 100 / 200 gives 50. The mark needs more than the limit, so exactly 20
// stays unmarked. With a base of zero there is no percentage, and any difference other than zero
// is marked. In the last case 0.07 / 100.03 is 0.06998 %, expected as 0.07; the amounts are
// compared exactly, so the results must come rounded.
INSTANTIATE_TEST_SUITE_P(
    Linhas, Comparacao,
    ::testing::Values(
        Caso{"TituloSemValores", {{1, "", {}}}, {{1, "", {}}}, {{}, {}, {}, false}},
        Caso{"AcimaDoLimite", {{2, "111", 130.0}}, {{2, "111", 100.0}}, {100.0, 30.0, 30.0, true}},
        Caso{"NoLimiteNaoDestaca", {{2, "111", 120.0}}, {{2, "111", 100.0}}, {100.0, 20.0, 20.0, false}},
        Caso{"QuedaAcimaDoLimite", {{2, "111", 70.0}}, {{2, "111", 100.0}}, {100.0, -30.0, -30.0, true}},
        Caso{"BaseNegativaUsaValorAbsoluto", {{2, "111", -100.0}}, {{2, "111", -200.0}}, {-200.0, 100.0, 50.0, true}},
        Caso{"LinhaNovaComparaComZero", {{3, "222", 50.0}}, {}, {0.0, 50.0, {}, true}},
        Caso{"LinhaNovaZeradaNaoDestaca", {{3, "222", 0.0}}, {}, {0.0, 0.0, {}, false}},
        Caso{"LinhaQueSumiuEntraNoFim", {}, {{4, "333", 10.0}}, {10.0, -10.0, -100.0, true}},
        Caso{"CentavosArredondados", {{2, "111", 100.10}}, {{2, "111", 100.03}}, {100.03, 0.07, 0.07, false}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Both lines share SEQ 5 and RECEITA 9, so only their order can pair them: 10 - 10 is 0 and 40 -
// 20 is 20. Pairing the second line with the first earlier one would give 30.
TEST(ComparacaoLinhas, RepetidasCasamNaOrdemEDescricaoDoPeriodo) {
    const auto r = exportacao::comparaQuadros(quadro({{5, "9", 10.0}, {5, "9", 40.0}}, {2024, 6, 30}),
                                              quadro({{5, "9", 10.0}, {5, "9", 20.0}}, {2024, 3, 31}), 20.0);
    const auto& dados = *r.conjuntos.at(0).dados;
    const auto linhas = dados.visibleRows();
    ASSERT_EQ(linhas.size(), 2u);
    const auto dif = static_cast<std::size_t>(dados.fieldIndex("ACUMULADO_DIF"));
    EXPECT_EQ(linhas[0][dif].asDouble(), 0.0);
    EXPECT_EQ(linhas[1][dif].asDouble(), 20.0);
    EXPECT_EQ(r.titulo, "Receitas - Comparação com 01/01/2024 até 31/03/2024");
    // The columns a person reads: each compared amount followed by its three columns.
    std::vector<std::string> campos;
    // SEQ is not in this list because quadro() gives it no text column. ACUMULADO_PER stays but
    // gets no comparison columns, and DESTAQUE closes the list.
    for (const auto& c : r.conjuntos.at(0).colunasTexto) campos.push_back(c.campo);
    EXPECT_EQ(campos, (std::vector<std::string>{"RECEITA", "ACUMULADO", "ACUMULADO_ANT", "ACUMULADO_DIF",
                                                "ACUMULADO_DIF_PER", "ACUMULADO_PER", "DESTAQUE"}));
}

}  // namespace
}  // namespace edumetra::testes
