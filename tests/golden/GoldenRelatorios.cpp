// The first page of every report on the seeded demo municipality, as a text dump of what the
// recording canvas received, compared with the copy checked in under relatorios/.
// EDUMETRA_ATUALIZA_GOLDEN=1 rewrites the copies instead (review the diff like code).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/BaseDados.h"
#include "core/Interacao.h"
#include "db/demo/Demo.h"
#include "export/SaidaJson.h"
#include "platform/rowset/RowSet.h"
#include "reports/Modulos.h"
#include "reports/SaidaRelatorio.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"
#include "support/Process.h"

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
        std::snprintf(caixa, sizeof caixa, "%s %.2f %.2f %.2f %.2f", tipo(item.kind),
                      item.box.left(), item.box.top(), item.box.width(), item.box.height());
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

// The demo's main data module and an entry's report module printing to a recording; the
// console interaction and the main data module are the program's while this lives.
struct ImpressaoDemo {
    ImpressaoDemo(const fs::path& pasta, const std::string& entrada)
        : instalada((core::definirInteracao(&console), &console)),
          ambiente(ambienteDe(pasta)),
          tdm(ambiente) {
        core::definirDm(&tdm);
        modulo = reports::criaModulo(entrada, tdm.DataBase(), ambiente);
        if (!modulo) return;
        modulo->Exercicio = 2024;
        auto gravacao = std::make_unique<reports::SaidaGravacao>();
        saida = gravacao.get();
        modulo->DefineSaida(std::move(gravacao));
    }
    ~ImpressaoDemo() {
        modulo.reset();
        core::definirDm(nullptr);
        core::definirInteracao(nullptr);
    }
    ImpressaoDemo(const ImpressaoDemo&) = delete;
    ImpressaoDemo& operator=(const ImpressaoDemo&) = delete;

    static core::Ambiente ambienteDe(const fs::path& pasta) {
        core::Ambiente ambiente;
        ambiente.pastaPrograma = pasta.string() + "/";
        return ambiente;
    }

    core::InteracaoConsole console;
    core::Interacao* instalada;  // the console, installed before the main data module is built
    core::Ambiente ambiente;
    core::Tdm tdm;
    std::unique_ptr<reports::ModuloRelatorio> modulo;
    reports::SaidaGravacao* saida = nullptr;
};

class RelatorioGolden : public ::testing::TestWithParam<std::string> {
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
    ImpressaoDemo impressao(pasta_, entrada);
    ASSERT_NE(impressao.modulo, nullptr);
    impressao.modulo->AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    ASSERT_TRUE(impressao.modulo->imprime("01/01/2024", "31/03/2024", {2024, 1, 1}, {2024, 3, 31},
                                          true, ""));
    const std::string obtido = despeja(impressao.saida->canvas(), 0);

    const fs::path copia = fs::path(EDUMETRA_GOLDEN_RELATORIOS) / ("quadro-" + entrada + ".txt");
    const char* atualiza = std::getenv("EDUMETRA_ATUALIZA_GOLDEN");
    if (atualiza && std::string(atualiza) == "1") {
        std::ofstream(copia, std::ios::binary) << obtido;
        GTEST_SKIP() << "atualizado: " << copia;
    }
    const fs::path atual = fs::path(copia.string() + ".actual");
    fs::remove(atual);
    if (obtido == leArquivo(copia)) return;
    // Beside the copy, for a look or a deliberate copy over it; the differences in the log.
    std::ofstream(atual, std::ios::binary) << obtido;
    const auto diff = fixtures::runProcess("diff", {"-u", copia.string(), atual.string()});
    ADD_FAILURE() << "primeira página do QUADRO " << entrada << " difere de " << copia
                  << " (obtida em " << atual << "):\n"
                  << diff.out;
}

std::string json(const statements::ResultadoQuadro& r) {
    std::ostringstream out;
    exports::escreveJson(out, r);
    return out.str();
}

// A result holding only a copy of one row set, for comparing row sets as JSON.
statements::ResultadoQuadro so(const std::string& nome, const rowset::RowSet& cds) {
    statements::ResultadoQuadro r;
    r.quadro = nome;
    r.conjuntos.push_back({nome, std::make_unique<rowset::RowSet>(nome), {}});
    r.conjuntos.back().dados->copyFrom(cds);
    return r;
}

// The report prints the rows of the same computation the command line runs: for one period
// the module's result equals the command line's, and every row set the report reads holds
// the result's rows.
TEST_P(RelatorioGolden, RelatorioELinhaDeComandoDaoAsMesmasLinhas) {
    const std::string entrada = GetParam();
    ImpressaoDemo impressao(pasta_, entrada);
    ASSERT_NE(impressao.modulo, nullptr);
    reports::ModuloRelatorio& modulo = *impressao.modulo;
    modulo.grUnidIndex = 1;
    const db::Date de{2024, 4, 1}, ate{2024, 6, 30};
    ASSERT_TRUE(modulo.imprime("01/04/2024", "30/06/2024", de, ate, true, ""));

    const statements::PedidoQuadro pedido{entrada, 2024, de, ate, 1000, impressao.tdm.TIPOQ2};
    EXPECT_EQ(json(modulo.Resultado()),
              json(statements::executaQuadro(impressao.tdm.Conexao(), pedido)));
    const auto conjuntos = modulo.Conjuntos();
    EXPECT_EQ(conjuntos.size(), statements::quadroCatalogo(entrada)->conjuntos.size());
    for (const auto& [nome, cds] : conjuntos) {
        const rowset::RowSet* calculado = modulo.Resultado().conjunto(nome);
        ASSERT_NE(calculado, nullptr) << nome;
        EXPECT_EQ(json(so(nome, *cds)), json(so(nome, *calculado))) << nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Quadros, RelatorioGolden,
                         ::testing::ValuesIn(statements::entradasQuadros()), [](const auto& info) {
                             std::string nome = std::string("Quadro") + info.param;
                             std::erase(nome, '.');
                             return nome;
                         });

// The copies checked in are exactly the catalogue's: each entry has its first report page and
// its CSV files (one per row set when it has several), and no copy is left of an entry no
// longer listed, whose tests, made from the catalogue, would silently stop.
TEST(CopiasGolden, SaoAsDasEntradasDoCatalogo) {
    std::set<std::string> esperadas, presentes;
    for (const statements::QuadroCatalogo& quadro : statements::CatalogoQuadros()) {
        esperadas.insert("relatorios/quadro-" + quadro.entrada + ".txt");
        for (const char* periodo : {"-ano-unidade1000", "-trimestre1-unidade1"}) {
            const std::string base = "csv/quadro-" + quadro.entrada + periodo;
            if (quadro.conjuntos.size() == 1)
                esperadas.insert(base + ".csv");
            else
                for (const std::string& conjunto : quadro.conjuntos)
                    esperadas.insert(base + "-" + conjunto + ".csv");
        }
    }
    const fs::path raiz = fs::path(EDUMETRA_GOLDEN_RELATORIOS).parent_path();
    for (const char* pasta : {"relatorios", "csv"})
        for (const auto& arquivo : fs::directory_iterator(raiz / pasta)) {
            const std::string nome = arquivo.path().filename().string();
            if (!nome.ends_with(".actual")) presentes.insert(std::string(pasta) + "/" + nome);
        }
    EXPECT_EQ(presentes, esperadas);
}

}  // namespace
}  // namespace edumetra::golden
