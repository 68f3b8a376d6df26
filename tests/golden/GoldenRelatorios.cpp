// The first page of every report on the seeded demo municipality, as a text dump of what the
// recording canvas received, compared with the copy checked in under relatorios/.
// EDUMETRA_ATUALIZA_GOLDEN=1 rewrites the copies instead (review the diff like code).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/BaseDados.h"
#include "core/Interacao.h"
#include "db/demo/Demo.h"
#include "reports/Modulos.h"
#include "reports/SaidaRelatorio.h"
#include "platform/rowset/RowSet.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/Exportacao.h"

namespace edumetra::golden {
namespace {

namespace fs = std::filesystem;

const char* tipo(report::ItemKind kind) {
    switch (kind) {
        case report::ItemKind::Text: return "T";
        case report::ItemKind::Line: return "L";
        case report::ItemKind::Rect: return "R";
        case report::ItemKind::Image: return "I";
    }
    return "?";
}

// One line per item: kind, box (mm), then the font and text of a text item, the pen of a
// line, the colour of a rectangle.
std::string despeja(const report::RecordingCanvas& canvas, int pagina) {
    std::ostringstream out;
    for (const report::RecordedItem& item : canvas.items(pagina)) {
        char caixa[96];
        std::snprintf(caixa, sizeof caixa, "%s %.2f %.2f %.2f %.2f", tipo(item.kind), item.box.left(),
                      item.box.top(), item.box.width(), item.box.height());
        out << caixa;
        if (item.kind == report::ItemKind::Text) {
            QString texto = item.text;
            texto.replace('\n', "\\n");
            out << " | " << item.family.toStdString() << ' ' << item.pointSize
                << (item.bold ? " B" : "") << (item.italic ? " I" : "") << " a"
                << static_cast<int>(item.align) << " | " << texto.toStdString();
        } else if (item.kind == report::ItemKind::Line) {
            out << " | pen " << item.penWidth;
        } else if (item.kind == report::ItemKind::Rect) {
            out << " | " << item.color.name().toStdString();
        }
        out << '\n';
    }
    return out.str();
}

std::string leArquivo(const fs::path& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << in.rdbuf();
    return texto.str();
}

class RelatorioGolden : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        pasta_ = fs::temp_directory_path() /
                 ("edumetra-golden-relatorios-" + std::to_string(::getpid()));
        fs::remove_all(pasta_);
        demo::Options opcoes;
        opcoes.dir = pasta_;
        opcoes.semente = 1;
        demo::generate(opcoes);
    }
    static void TearDownTestSuite() { fs::remove_all(pasta_); }

    static inline fs::path pasta_;
};

TEST_P(RelatorioGolden, PrimeiraPaginaComoGravada) {
    const std::string entrada = GetParam();
    core::InteracaoConsole console;
    core::definirInteracao(&console);
    core::Ambiente ambiente;
    ambiente.pastaPrograma = pasta_.string() + "/";
    core::Tdm tdm(ambiente);
    core::definirDm(&tdm);

    auto modulo = reports::criaModulo(entrada, tdm.DataBase(), ambiente);
    ASSERT_NE(modulo, nullptr);
    modulo->Exercicio = 2024;
    auto gravacao = std::make_unique<reports::SaidaGravacao>();
    reports::SaidaGravacao* saida = gravacao.get();
    modulo->DefineSaida(std::move(gravacao));
    modulo->AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    const bool impresso =
        modulo->imprime("01/01/2024", "31/03/2024", {2024, 1, 1}, {2024, 3, 31}, true, "");
    const std::string obtido = impresso ? despeja(saida->canvas(), 0) : std::string();
    modulo.reset();
    core::definirDm(nullptr);
    core::definirInteracao(nullptr);
    ASSERT_TRUE(impresso);

    const fs::path copia = fs::path(EDUMETRA_GOLDEN_RELATORIOS) / ("quadro-" + entrada + ".txt");
    const char* atualiza = std::getenv("EDUMETRA_ATUALIZA_GOLDEN");
    if (atualiza && std::string(atualiza) == "1") {
        std::ofstream(copia, std::ios::binary) << obtido;
        GTEST_SKIP() << "atualizado: " << copia;
    }
    EXPECT_EQ(obtido, leArquivo(copia)) << "primeira página do QUADRO " << entrada
                                        << " difere de " << copia;
}

std::string json(const statements::ResultadoQuadro& r) {
    std::ostringstream out;
    statements::escreveJson(out, r);
    return out.str();
}

// The report prints the rows of the same computation the command line runs: for one period
// the module's result equals the command line's, and every row set the report reads holds
// the result's rows.
TEST_P(RelatorioGolden, RelatorioELinhaDeComandoDaoAsMesmasLinhas) {
    const std::string entrada = GetParam();
    core::InteracaoConsole console;
    core::definirInteracao(&console);
    core::Ambiente ambiente;
    ambiente.pastaPrograma = pasta_.string() + "/";
    core::Tdm tdm(ambiente);
    core::definirDm(&tdm);
    auto modulo = reports::criaModulo(entrada, tdm.DataBase(), ambiente);
    ASSERT_NE(modulo, nullptr);
    modulo->Exercicio = 2024;
    modulo->grUnidIndex = 1;
    modulo->DefineSaida(std::make_unique<reports::SaidaGravacao>());
    const db::Date de{2024, 4, 1}, ate{2024, 6, 30};
    const bool impresso = modulo->imprime("01/04/2024", "30/06/2024", de, ate, true, "");

    statements::PedidoQuadro pedido{entrada, 2024, de, ate, 1000, tdm.TIPOQ2};
    const statements::ResultadoQuadro linhaDeComando = statements::executaQuadro(tdm.Conexao(), pedido);
    std::vector<std::pair<std::string, std::string>> vinculados;
    for (const auto& [nome, cds] : modulo->Conjuntos()) {
        statements::ResultadoQuadro so;
        so.quadro = nome;
        so.conjuntos.push_back({nome, std::make_unique<rowset::RowSet>(nome), {}});
        so.conjuntos.back().dados->copyFrom(*cds);
        const rowset::RowSet* calculado = modulo->Resultado().conjunto(nome);
        statements::ResultadoQuadro doResultado;
        doResultado.quadro = nome;
        doResultado.conjuntos.push_back({nome, std::make_unique<rowset::RowSet>(nome), {}});
        if (calculado) doResultado.conjuntos.back().dados->copyFrom(*calculado);
        vinculados.emplace_back(json(so), json(doResultado));
    }
    const std::string doRelatorio = json(modulo->Resultado());
    modulo.reset();
    core::definirDm(nullptr);
    core::definirInteracao(nullptr);

    ASSERT_TRUE(impresso);
    EXPECT_EQ(doRelatorio, json(linhaDeComando));
    EXPECT_EQ(vinculados.size(), statements::quadroCatalogo(entrada)->conjuntos.size());
    for (const auto& [impresso, calculado] : vinculados) EXPECT_EQ(impresso, calculado);
}

INSTANTIATE_TEST_SUITE_P(Quadros, RelatorioGolden,
                         ::testing::Values("1", "2", "3", "4", "5", "5.1", "6", "7", "8"),
                         [](const auto& info) {
                             std::string nome = std::string("Quadro") + info.param;
                             std::erase(nome, '.');
                             return nome;
                         });

}  // namespace
}  // namespace edumetra::golden
