// Every traced amount of the demo's statements equals the total of what the drill-down lists:
// the signed ledger entries of a line read from the ledger, the components of a composed line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "DemoInsight.h"
#include "core/ErroUsuario.h"
#include "insight/DescricaoQuadros.h"
#include "insight/Detalhador.h"
#include "insight/SaidaDetalhamento.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/PreparacaoCalculo.h"
#include "support/Process.h"

namespace edumetra::insight {
namespace {

using insight::Detalhador;

// Amounts of the traced entries that are not sums (a percentage, 70 % of a line, an absolute
// value or the uncovered part of a base) or that read rows no statement prints, by row set and
// the row's ORDEM (SEQ where it has none).
struct NaoDetalhados {
    const char* conjunto;
    int de, ate;
};
const NaoDetalhados kNaoDetalhados[] = {
    {"cdsQ5A", 10, 10}, {"cdsQ6C", 3, 3}, {"cdsQ6C", 25, 25}, {"cdsQ8", 3, 3}};

bool naoDetalhado(const rowset::RowSet& conjunto, const std::vector<rowset::Cell>& linha) {
    int chave = conjunto.fieldIndex("ORDEM");
    if (chave < 0) chave = conjunto.fieldIndex("SEQ");
    if (chave < 0) return false;
    const int n = linha[chave].asInteger();
    for (const auto& f : kNaoDetalhados)
        if (conjunto.name() == f.conjunto && n >= f.de && n <= f.ate) return true;
    return false;
}

// The figure of a cell: a number, or an amount a statement keeps as text ("1.234.567,89").
double figura(const rowset::Cell& c, rowset::FieldType tipo) {
    if (tipo != rowset::FieldType::Text) return c.asDouble();
    std::string s = c.asString();
    std::erase(s, '.');
    std::replace(s.begin(), s.end(), ',', '.');
    return s.empty() ? 0 : std::stod(s);
}

// Both schemas: the full one, and the one of only the columns the module names.
class DetalhamentoEsquema : public ::testing::TestWithParam<schema::Variant> {};

// One computation per entry, in R$ 1 for the second quarter, and one drill-down per amount.
TEST_P(DetalhamentoEsquema, TotalDeCadaValorIgualAoDoQuadro) {
    db::Connection conexao = test::abreDemo(GetParam());
    for (const auto& entrada : statements::CatalogoQuadros()) {
        bool detalhavel = false;
        for (const auto& nome : entrada.conjuntos)
            detalhavel =
                detalhavel || !Detalhador::colunasDetalhaveis(entrada.entrada, nome).empty();
        if (!detalhavel) continue;
        SCOPED_TRACE(entrada.quadro);
        statements::PreparaCalculo(conexao);
        statements::ContextoCalculo contexto(
            conexao, statements::periodoEnsino(2024, {2024, 4, 1}, {2024, 6, 30}, 1));
        Detalhador detalhador(contexto);
        const auto& r = detalhador.resultado(entrada.entrada);
        for (const auto& conjunto : r.conjuntos) {
            const auto colunas = Detalhador::colunasDetalhaveis(entrada.entrada, conjunto.nome);
            const auto linhas = conjunto.dados->visibleRows();
            for (std::size_t i = 0; i < linhas.size(); ++i) {
                for (const auto& coluna : colunas) {
                    SCOPED_TRACE(conjunto.nome + " linha " + std::to_string(i + 1) + " " + coluna);
                    const int campo = conjunto.dados->fieldIndex(coluna);
                    const auto& celula = linhas[i][campo];
                    const double valor = figura(celula, conjunto.dados->fieldDefs()[campo].type);
                    if (naoDetalhado(*conjunto.dados, linhas[i]) && !celula.isNull()) {
                        EXPECT_THROW(
                            detalhador.detalha({entrada.entrada, conjunto.nome, i + 1, coluna}),
                            core::ErroUsuario);
                        continue;
                    }
                    const auto d =
                        detalhador.detalha({entrada.entrada, conjunto.nome, i + 1, coluna});
                    EXPECT_NEAR(d.total, valor, 0.005);
                    if (valor != 0) {
                        EXPECT_FALSE(d.lancamentos.empty() && d.componentes.empty());
                    }
                }
            }
        }
    }
}

// Every entry of the catalogue has its drill-down description, and nothing else has one: the
// test above would skip an entry whose description was never registered.
TEST(Detalhamento, CadaEntradaDoCatalogoTemASuaDescricao) {
    EXPECT_EQ(insight::entradasComDescricao(), statements::entradasQuadros());
    for (const auto& entrada : statements::CatalogoQuadros()) {
        const insight::DescricaoQuadro* descricao = insight::descricaoQuadro(entrada.entrada);
        ASSERT_NE(descricao, nullptr) << entrada.quadro;
        EXPECT_EQ(descricao->quadro, entrada.entrada);
        bool detalhavel = false;
        for (const auto& nome : entrada.conjuntos)
            detalhavel =
                detalhavel || !Detalhador::colunasDetalhaveis(entrada.entrada, nome).empty();
        EXPECT_TRUE(detalhavel) << entrada.quadro;
    }
}

// A total line lists the lines it adds, each with its row and figure; a ledger line its entries.
TEST(Detalhamento, LinhaDeTotalListaAsLinhasQueSoma) {
    db::Connection conexao = test::abreDemo();
    statements::ContextoCalculo contexto(
        conexao, statements::periodoEnsino(2024, {2024, 1, 1}, {2024, 3, 31}, 1));
    Detalhador detalhador(contexto);
    const auto& q1 = *detalhador.resultado("1").conjunto("cdsQ1");
    const auto linhas = q1.visibleRows();
    std::size_t total50 = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i][q1.fieldIndex("SEQ")].asInteger() == 50) total50 = i + 1;
    ASSERT_GT(total50, 0u);

    const auto d = detalhador.detalha({"1", "", total50, "ACUMULADO"});
    EXPECT_TRUE(d.lancamentos.empty());
    ASSERT_EQ(d.componentes.size(), 2u);  // "2+30+": own revenues and transfers
    for (const auto& c : d.componentes) {
        EXPECT_EQ(c.conjunto, "cdsQ1");
        EXPECT_EQ(linhas[c.linha - 1][q1.fieldIndex("SEQ")].asInteger(),
                  c.titulo == "PROPRIOS" ? 2 : 30);
    }

    const auto primeiraReceita = d.componentes.front().linha + 2;  // "IMPOSTOS" then its first code
    const auto receita = detalhador.detalha({"1", "cdsQ1", primeiraReceita, "ACUMULADO"});
    ASSERT_FALSE(receita.lancamentos.empty());
    const auto codigo = linhas[primeiraReceita - 1][q1.fieldIndex("RECEITA")].asString();
    for (const auto& l : receita.lancamentos) {
        EXPECT_EQ(l.codigo, codigo);
        EXPECT_LE(l.data, (db::Date{2024, 3, 31}));
    }
}

TEST(Detalhamento, PedidosInvalidosTemMensagemClara) {
    db::Connection conexao = test::abreDemo();
    statements::ContextoCalculo contexto(
        conexao, statements::periodoEnsino(2024, {2024, 1, 1}, {2024, 3, 31}, 1));
    Detalhador detalhador(contexto);
    struct Caso {
        insight::ValorPedido pedido;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{"1", "", 0, "ACUMULADO"}, "Linha inválida: 0"},
        {{"1", "", 9999, "ACUMULADO"}, "Linha inválida: 9999"},
        {{"1", "cdsQ9", 1, "ACUMULADO"}, "Conjunto desconhecido: cdsQ9 (use cdsQ1)"},
        {{"1", "", 4, "NADA"}, "Coluna desconhecida: NADA"},
        {{"1", "", 4, "TITULO"}, "não pode ser detalhado"},
        {{"9", "", 1, "X"}, "Quadro desconhecido: 9"},
    };
    for (const auto& caso : casos) {
        try {
            detalhador.detalha(caso.pedido);
            ADD_FAILURE() << caso.mensagem;
        } catch (const core::ErroUsuario& e) {
            EXPECT_NE(std::string(e.what()).find(caso.mensagem), std::string::npos) << e.what();
        }
    }
}

// The command line: JSON with the total and the entries, CSV with a total row, and a bad
// row as a message with exit status 1.
TEST_P(DetalhamentoEsquema, ComandoDetalhar) {
    const std::string ini = test::demoInsight(GetParam()).pasta.string();
    const auto json =
        fixtures::runCli({"detalhar", "1", "--ini", ini, "--trimestre", "1", "--linha", "4",
                          "--coluna", "ACUMULADO", "--formato", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"total\": ", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("\"lancamentos\": [\n  {\"data\": \""), std::string::npos);
    EXPECT_NE(json.out.find("\"componentes\": []}"), std::string::npos);

    const auto quadro =
        fixtures::runCli({"quadro", "1", "--ini", ini, "--trimestre", "1", "--formato", "json"});
    const auto linha4 = quadro.out.find("\"SEQ\": 4,");
    ASSERT_NE(linha4, std::string::npos);
    const auto acumulado = quadro.out.find("\"ACUMULADO\": ", linha4) + 13;
    const std::string figura =
        quadro.out.substr(acumulado, quadro.out.find('}', acumulado) - acumulado);
    EXPECT_EQ(json.out.substr(10, figura.size() + 1), figura + ",") << json.out.substr(0, 40);

    const auto csv = fixtures::runCli({"detalhar", "1", "--ini", ini, "--trimestre", "1", "--linha",
                                       "3", "--coluna", "ACUMULADO", "--formato", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(
        csv.out.rfind(
            "\xEF\xBB\xBFquadro;conjunto;linha;coluna;titulo;fator;valor\n1;cdsQ1;4;ACUMULADO;", 0),
        0u)
        << csv.out;
    EXPECT_NE(csv.out.find("\nTOTAL;;;;;;"), std::string::npos);

    const auto erro = fixtures::runCli({"detalhar", "1", "--ini", ini, "--trimestre", "1",
                                        "--linha", "500", "--coluna", "ACUMULADO"});
    EXPECT_EQ(erro.status, 1);
    EXPECT_NE(erro.err.find("Linha inválida: 500"), std::string::npos) << erro.err;
}

INSTANTIATE_TEST_SUITE_P(Esquemas, DetalhamentoEsquema, ::testing::ValuesIn(test::kEsquemas),
                         [](const auto& info) { return test::nomeDoEsquema(info.param); });

}  // namespace
}  // namespace edumetra::insight
