// Lines of a statement beside the earlier period's: matching, movements, what the earlier pace
// predicted, and marks.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "export/ComparacaoQuadros.h"

namespace edumetra::exports {
namespace {

using rowset::Cell;
using rowset::FieldType;
using statements::ResultadoQuadro;

struct Linha {
    int seq;
    std::string receita;
    std::optional<double> acumulado;  // nothing: a caption line
};

// A statement with one record set, running from 1 January of ate's year to ate. The tests vary
// that span: to 30 June it covers two quarters, to 31 March one, and predictions scale by the
// ratio. ACUMULADO_PER is 0.5 in every row, there to show that percentages are left out of the
// comparison.
ResultadoQuadro quadro(const std::vector<Linha>& linhas, db::Date ate) {
    std::vector<std::vector<Cell>> rows;
    // A caption line gets a null cell, not 0, so that it can be told from a line whose figure is
    // zero.
    for (const auto& l : linhas)
        rows.push_back(
            {Cell(l.seq), Cell(l.receita), l.acumulado ? Cell(*l.acumulado) : Cell(), Cell(0.5)});
    auto dados = std::make_unique<rowset::RowSet>("cdsQ1");
    dados->assign({{"SEQ", FieldType::Integer},
                   {"RECEITA", FieldType::Text, 13},
                   {"ACUMULADO", FieldType::Double},
                   {"ACUMULADO_PER", FieldType::Double}},
                  std::move(rows));
    ResultadoQuadro r;
    r.quadro = "QUADRO 1";
    r.titulo = "Receitas";
    r.de = {ate.year, 1, 1};
    r.ate = ate;
    // SEQ has no caption here: it is in the data but not among the columns a person reads.
    r.conjuntos.push_back(
        {"cdsQ1",
         std::move(dados),
         {{"RECEITA", "Receita"}, {"ACUMULADO", "Arrecadação"}, {"ACUMULADO_PER", "%"}}});
    return r;
}

// An empty optional expects a null cell, as on a caption line; a line new in this period expects
// 0.0 as its earlier figure instead.
struct Esperado {
    std::optional<double> anterior, movimento, previsto;
    bool destaque;
};

struct Caso {
    const char* nome;
    std::vector<Linha> atual, anterior;
    Esperado esperado;  // of the one line of the answer
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Caso.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class Comparacao : public ::testing::TestWithParam<Caso> {};

// Keeps null apart from 0, so that TituloSemValores and LinhaNovaZeradaNaoDestaca can expect
// different answers.
std::optional<double> numero(const Cell& c) {
    return c.isNull() ? std::nullopt : std::optional(c.asDouble());
}

TEST_P(Comparacao, MovimentoPrevistoEDestaque) {
    const Caso& caso = GetParam();
    const auto r = exports::comparaQuadros(quadro(caso.atual, {2024, 6, 30}),
                                           quadro(caso.anterior, {2024, 3, 31}), 20.0);
    const auto linhas = r.conjuntos.at(0).dados->visibleRows();
    ASSERT_EQ(linhas.size(), 1u);
    auto& dados = *r.conjuntos.at(0).dados;
    auto campo = [&](const std::string& nome) {
        return linhas[0][static_cast<std::size_t>(dados.fieldIndex(nome))];
    };
    // Equality without a tolerance: in CentavosArredondados 200.10 against 100.03 has to give
    // precisely the doubles 100.07 and 200.06.
    EXPECT_EQ(numero(campo("ACUMULADO_ANT")), caso.esperado.anterior);
    EXPECT_EQ(numero(campo("ACUMULADO_DIF")), caso.esperado.movimento);
    EXPECT_EQ(numero(campo("ACUMULADO_PREV")), caso.esperado.previsto);
    // With 100.0 earlier, 200.0 is predicted and the limit is 20: 220.0 is off by 20 and stays
    // unmarked, 230.0 is off by 30 and gets its star. For -100.0 the limit is still 20, and -260.0
    // is off by 60. A new line has a pace of 0 and so a limit of 0: 50.0 is marked, 0.0 is not. A
    // line that vanished counts as 0 against 20.0 predicted, with a limit of 2.
    EXPECT_EQ(campo("DESTAQUE").asString(), caso.esperado.destaque ? "*" : "");
    // Percentages are shown, not compared.
    EXPECT_LT(dados.fieldIndex("ACUMULADO_PER_ANT"), 0);
}

// The second quarter beside the first: the earlier pace predicts twice the earlier figure, and a
// line is marked when the figure is off that by more than 20 % of one quarter's pace.
INSTANTIATE_TEST_SUITE_P(
    Linhas, Comparacao,
    ::testing::Values(
        Caso{"TituloSemValores", {{1, "", {}}}, {{1, "", {}}}, {{}, {}, {}, false}},
        Caso{"NoRitmoNaoDestaca",
             {{2, "111", 200.0}},
             {{2, "111", 100.0}},
             {100.0, 100.0, 200.0, false}},
        Caso{"AcimaDoRitmo", {{2, "111", 230.0}}, {{2, "111", 100.0}}, {100.0, 130.0, 200.0, true}},
        Caso{"NoLimiteNaoDestaca",
             {{2, "111", 220.0}},
             {{2, "111", 100.0}},
             {100.0, 120.0, 200.0, false}},
        Caso{"AbaixoDoRitmo", {{2, "111", 170.0}}, {{2, "111", 100.0}}, {100.0, 70.0, 200.0, true}},
        Caso{"BaseNegativaUsaValorAbsoluto",
             {{2, "111", -260.0}},
             {{2, "111", -100.0}},
             {-100.0, -160.0, -200.0, true}},
        Caso{"ParadoForaDoRitmo",
             {{2, "111", 100.0}},
             {{2, "111", 100.0}},
             {100.0, 0.0, 200.0, true}},
        Caso{"LinhaNovaComparaComZero", {{3, "222", 50.0}}, {}, {0.0, 50.0, 0.0, true}},
        Caso{"LinhaNovaZeradaNaoDestaca", {{3, "222", 0.0}}, {}, {0.0, 0.0, 0.0, false}},
        Caso{"LinhaQueSumiuEntraNoFim", {}, {{4, "333", 10.0}}, {10.0, -10.0, 20.0, true}},
        Caso{"CentavosArredondados",
             {{2, "111", 200.10}},
             {{2, "111", 100.03}},
             {100.03, 100.07, 200.06, false}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The columns of one line of a comparison, by field name.
struct Resposta {
    // Keeps a reference to the row set inside r, so r must outlive this object; the tests hold it
    // in a local declared first.
    explicit Resposta(const ResultadoQuadro& r, std::size_t conjunto = 0)
        : dados(*r.conjuntos.at(conjunto).dados), linhas(dados.visibleRows()) {}
    const Cell& operator()(std::size_t linha, const std::string& campo) const {
        return linhas.at(linha)[static_cast<std::size_t>(dados.fieldIndex(campo))];
    }
    // Has to be declared before linhas: members are initialised in this order, and linhas is
    // filled through dados.
    const rowset::RowSet& dados;
    std::vector<std::vector<Cell>> linhas;
};

TEST(ComparacaoRitmo, PrimeiroTrimestreComparaComODoAnoAnterior) {
    // Quarter 1 beside the previous year's quarter 1: the pace predicts the same figure.
    const auto r = exports::comparaQuadros(
        quadro({{2, "111", 130.0}, {3, "112", 110.0}}, {2025, 3, 31}),
        quadro({{2, "111", 100.0}, {3, "112", 100.0}}, {2024, 3, 31}), 20.0);
    // Both periods span one quarter, so the factor is 1 and the limit 20: 130 is off by 30 and
    // marked, 110 is off by 10 and not.
    const Resposta linha(r);
    EXPECT_EQ(linha(0, "ACUMULADO_PREV").asDouble(), 100.0);
    EXPECT_EQ(linha(0, "DESTAQUE").asString(), "*");
    EXPECT_EQ(linha(1, "DESTAQUE").asString(), "");
}

TEST(ComparacaoRitmo, PrevisaoNaoAcumulaENaoDestacaPorFicarParada) {
    // A forecast stays as it was while the collection moves at its pace: no line is marked.
    auto comPrevisao = [](std::vector<std::pair<double, double>> valores, db::Date ate) {
        std::vector<std::vector<Cell>> rows;
        int seq = 1;
        for (const auto& [previsao, acumulado] : valores)
            rows.push_back({Cell(seq++), Cell(previsao), Cell(acumulado)});
        auto dados = std::make_unique<rowset::RowSet>("cdsQ1");
        dados->assign({{"SEQ", FieldType::Integer},
                       {"PREV_ATUAL", FieldType::Double},
                       {"ACUMULADO", FieldType::Double}},
                      std::move(rows));
        ResultadoQuadro r;
        r.de = {ate.year, 1, 1};
        r.ate = ate;
        r.conjuntos.push_back({"cdsQ1",
                               std::move(dados),
                               {{"PREV_ATUAL", "Previsão"}, {"ACUMULADO", "Arrecadação"}}});
        return r;
    };
    // Each pair is a forecast, then a collection. Three quarters against two scale the collection
    // by 3 / 2 but leave the forecast alone: scaled like the rest, 400 would be predicted as 600
    // and the unchanged 400 marked.
    const auto r = exports::comparaQuadros(
        comPrevisao({{400, 300}, {800, 610}, {100, 190}}, {2024, 9, 30}),
        comPrevisao({{400, 200}, {800, 400}, {100, 100}}, {2024, 6, 30}), 20.0);
    const Resposta linha(r);
    EXPECT_EQ(linha(0, "PREV_ATUAL_PREV").asDouble(), 400.0);  // a forecast's pace is to stay
    EXPECT_EQ(linha(0, "ACUMULADO_PREV").asDouble(), 300.0);   // 200 x 3 / 2
    EXPECT_EQ(linha(0, "DESTAQUE").asString(), "");
    EXPECT_EQ(linha(1, "DESTAQUE").asString(), "");   // 610 against 600: 5 % of the pace of 200
    EXPECT_EQ(linha(2, "DESTAQUE").asString(), "*");  // 190 against 150: 80 % of the pace of 50
}

TEST(ComparacaoRitmo, ValoresGuardadosComoTextoSaoComparadosComoValores) {
    // Quadro 8 keeps its figures as formatted text: they are amounts, not part of a line's identity.
    auto resumo = [](std::vector<std::string> valores, db::Date ate) {
        std::vector<std::vector<Cell>> rows;
        int seq = 1;
        // The title is the same on every line. Were the text in VALOR part of a line's identity,
        // the first line would not find its earlier self, as the two amounts differ.
        for (const auto& v : valores) rows.push_back({Cell(seq++), Cell("Total"), Cell(v)});
        auto dados = std::make_unique<rowset::RowSet>("cdsQ9A1");
        dados->assign({{"SEQ", FieldType::Integer},
                       {"TITULO", FieldType::Text, 60},
                       {"VALOR", FieldType::Text, 25}},
                      std::move(rows));
        ResultadoQuadro r;
        r.de = {ate.year, 1, 1};
        r.ate = ate;
        r.conjuntos.push_back(
            {"cdsQ9A1", std::move(dados), {{"TITULO", "Discriminação"}, {"VALOR", "Valor"}}});
        return r;
    };
    // Points group thousands and the comma starts the decimals: "17.147.246,86" is 17147246.86.
    // The empty text must become null rather than 0.
    const auto r = exports::comparaQuadros(resumo({"17.147.246,86", ""}, {2024, 6, 30}),
                                           resumo({"8.469.030,34", ""}, {2024, 3, 31}), 20.0);
    const Resposta linha(r);
    ASSERT_EQ(linha.linhas.size(), 2u);
    EXPECT_DOUBLE_EQ(linha(0, "VALOR").asDouble(), 17147246.86);
    EXPECT_DOUBLE_EQ(linha(0, "VALOR_ANT").asDouble(), 8469030.34);
    EXPECT_DOUBLE_EQ(linha(0, "VALOR_DIF").asDouble(), 8678216.52);
    EXPECT_DOUBLE_EQ(linha(0, "VALOR_PREV").asDouble(), 16938060.68);
    // Off the prediction by 209186.18, well under 20 % of 8469030.34.
    EXPECT_EQ(linha(0, "DESTAQUE").asString(), "");
    EXPECT_TRUE(linha(1, "VALOR").isNull());
}

// Lines with the same SEQ and text pair up by position: first with first, second with second. If
// both took the first earlier line, the second movement would be 30, not 20.
TEST(ComparacaoLinhas, RepetidasCasamNaOrdemEDescricaoDoPeriodo) {
    const auto r =
        exports::comparaQuadros(quadro({{5, "9", 10.0}, {5, "9", 40.0}}, {2024, 6, 30}),
                                quadro({{5, "9", 10.0}, {5, "9", 20.0}}, {2024, 3, 31}), 20.0);
    const auto& dados = *r.conjuntos.at(0).dados;
    const auto linhas = dados.visibleRows();
    ASSERT_EQ(linhas.size(), 2u);
    const auto dif = static_cast<std::size_t>(dados.fieldIndex("ACUMULADO_DIF"));
    EXPECT_EQ(linhas[0][dif].asDouble(), 0.0);
    EXPECT_EQ(linhas[1][dif].asDouble(), 20.0);
    // The dates added to the title are the earlier period's, not those of the statement being
    // compared.
    EXPECT_EQ(r.titulo, "Receitas - Comparação com 01/01/2024 até 31/03/2024");
    // The columns a person reads: each compared amount followed by its three columns, under
    // the statement's caption.
    std::vector<std::string> campos, titulos;
    // ACUMULADO_PER keeps its place but gets no columns of its own, and the mark comes last.
    for (const auto& c : r.conjuntos.at(0).colunasTexto) {
        campos.push_back(c.campo);
        titulos.push_back(c.titulo);
    }
    EXPECT_EQ(campos,
              (std::vector<std::string>{"RECEITA", "ACUMULADO", "ACUMULADO_ANT", "ACUMULADO_DIF",
                                        "ACUMULADO_PREV", "ACUMULADO_PER", "DESTAQUE"}));
    EXPECT_EQ(titulos[2], "Arrecadação - Anterior");
    EXPECT_EQ(titulos[3], "Arrecadação - Movimento");
    EXPECT_EQ(titulos[4], "Arrecadação - Previsto");
}

}  // namespace
}  // namespace edumetra::exports
