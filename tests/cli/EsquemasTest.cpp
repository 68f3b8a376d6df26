// Every command of the command line on the demo written on both schemas: the full one and the
// one of only the tables and columns the module names. Each command succeeds on both, the
// drill-down's total is the statement's figure, and both schemas give the same figures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace edumetra::cli {
namespace {

namespace fs = std::filesystem;

// Each name is the value of --esquema, the parameter of the suite and the end of the test's name.
// The comparison of both schemas reads exactly two outputs, one for each name here.
const char* const kEsquemas[] = {"completo", "partes"};

// The demo of the schema, created once per test program (3,000 entries, with its users).
fs::path instalacao(const std::string& esquema) {
    // Static, so that the folders last until the test program ends and each schema's demo is
    // generated once. The tests of a schema therefore share one database, and what one of them
    // writes is there for those that run after it.
    static std::map<std::string, std::unique_ptr<fixtures::TempFolder>> pastas;
    auto& pasta = pastas[esquema];
    if (!pasta) {
        pasta = std::make_unique<fixtures::TempFolder>("edumetra-esquema-");
        const auto r = fixtures::runCli({"demo", (pasta->path() / "demo").string(), "--lancamentos",
                                         "3000", "--esquema", esquema});
        // EXPECT, since ASSERT needs a function returning void. After a failure the map entry
        // stays, so the demo is not tried again and the tests that use it fail in turn.
        EXPECT_EQ(r.status, 0) << r.err;
    }
    return pasta->path() / "demo";
}

// The first n bytes of the file. A shorter file gives what it has and a missing one gives an empty
// text, so the comparison with a signature fails without an exception.
std::string inicio(const fs::path& arquivo, std::size_t n) {
    std::ifstream in(arquivo, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    return s.substr(0, static_cast<std::size_t>(in.gcount()));
}

// Counts the rows through a connection of its own, which closes on return, so the next command
// finds the database free. A table name cannot be bound as a parameter, so it is joined to the SQL
// text; the callers pass fixed names.
std::int64_t contagem(const fs::path& demo, const std::string& tabela) {
    db::ConnectParams params;
    params.database = (demo / "ARQ2024" / "NUVA2024.FDB").string();
    db::Connection c = db::Connection::open(params);
    auto tr = c.begin();
    db::Statement st(tr, "SELECT COUNT(*) FROM " + tabela);
    st.execute();
    // COUNT(*) without grouping gives one row even for an empty table, so there is a row to read.
    st.next();
    const auto n = st[0].asInt();
    st.closeCursor();
    tr.commit();
    return n;
}

// The figure of `coluna` in the n-th row (from 1) of the first row set of a statement's JSON.
std::string figuraJson(const std::string& json, std::size_t linha, const std::string& coluna) {
    // Relies on the layout of the JSON, one row per line, indented by two spaces. Other lines are
    // skipped before n is raised, so with linha 3 the third row line is the one searched. A null
    // amount, an unknown column or too few rows give "?", which no JSON total can equal.
    std::istringstream in(json);
    std::size_t n = 0;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("  {", 0) != 0 || ++n != linha) continue;
        std::smatch m;
        if (std::regex_search(l, m, std::regex("\"" + coluna + "\": (-?[0-9.]+)"))) return m[1];
        break;
    }
    return "?";
}

class ComandosNosEsquemas : public ::testing::TestWithParam<const char*> {
protected:
    fs::path demo() { return instalacao(GetParam()); }
    std::string ini() { return demo().string(); }
};

TEST_P(ComandosNosEsquemas, QuadroDeCadaEntradaEmCadaFormato) {
    fixtures::TempFolder saida("edumetra-esquema-saida-");
    for (const auto& entrada : statements::CatalogoQuadros()) {
        for (const std::string formato : {"texto", "json", "csv"}) {
            SCOPED_TRACE(entrada.entrada + " " + formato);
            const auto r = fixtures::runCli({"quadro", entrada.entrada, "--ini", ini(),
                                             "--trimestre", "2", "--formato", formato});
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_GT(r.out.size(), 100u);
        }
        // These two formats go to a file and are recognised by their first bytes: four for a PDF,
        // two for an xlsx, which is a ZIP archive.
        for (const auto& [formato, assinatura] :
             {std::pair{"pdf", "%PDF"}, std::pair{"xlsx", "PK"}}) {
            SCOPED_TRACE(entrada.entrada + " " + formato);
            const fs::path arquivo = saida.path() / ("quadro-" + entrada.entrada + "." + formato);
            const auto r =
                fixtures::runCli({"quadro", entrada.entrada, "--ini", ini(), "--trimestre", "2",
                                  "--formato", formato, "--saida", arquivo.string()});
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(inicio(arquivo, std::string(assinatura).size()), assinatura);
        }
    }
}

TEST_P(ComandosNosEsquemas, TodosCompararPainelEBench) {
    fixtures::TempFolder saida("edumetra-esquema-todos-");
    const auto todos = fixtures::runCli(
        {"todos", "--ini", ini(), "--trimestre", "1", "--saida", saida.path().string()});
    EXPECT_EQ(todos.status, 0) << todos.err;
    EXPECT_EQ(inicio(saida.path() / "quadros.pdf", 4), "%PDF");
    for (const auto& entrada : statements::CatalogoQuadros()) {
        SCOPED_TRACE(entrada.entrada);
        const auto r = fixtures::runCli(
            {"comparar", entrada.entrada, "--ini", ini(), "--trimestre", "2", "--formato", "json"});
        EXPECT_EQ(r.status, 0) << r.err;
    }
    const auto painel = fixtures::runCli({"painel", "--ini", ini(), "--formato", "json"});
    EXPECT_EQ(painel.status, 0) << painel.err;
    EXPECT_NE(painel.out.find("\"ensino25\""), std::string::npos);
    const auto bench = fixtures::runCli({"bench", "--ini", ini(), "--repeticoes", "1"});
    EXPECT_EQ(bench.status, 0) << bench.err;
    // Only the label is checked, as the measured ratio changes from run to run.
    EXPECT_NE(bench.out.find("Razão Quadro 1 / varredura"), std::string::npos) << bench.out;
}

// An amount read from the ledger (Quadro 1's first revenue, Quadro 3's second group, which
// joins the commitment and budget-line registers) and a total: the drill-down's total is the
// figure the statement prints.
TEST_P(ComandosNosEsquemas, DetalharDaOTotalDoQuadro) {
    struct Caso {
        const char* quadro;
        std::size_t linha;
        const char* coluna;
    };
    // The row number means the same in both places: --linha and figuraJson count from 1.
    for (const Caso& caso : {Caso{"1", 4, "ACUMULADO"}, Caso{"1", 3, "ACUMULADO"},
                             Caso{"3", 2, "EMPENHADO"}, Caso{"4", 2, "SAIDAS"}}) {
        SCOPED_TRACE(std::string(caso.quadro) + " linha " + std::to_string(caso.linha));
        const auto quadro = fixtures::runCli(
            {"quadro", caso.quadro, "--ini", ini(), "--trimestre", "1", "--formato", "json"});
        ASSERT_EQ(quadro.status, 0) << quadro.err;
        const auto detalhe = fixtures::runCli(
            {"detalhar", caso.quadro, "--ini", ini(), "--trimestre", "1", "--linha",
             std::to_string(caso.linha), "--coluna", caso.coluna, "--formato", "json"});
        ASSERT_EQ(detalhe.status, 0) << detalhe.err;
        const std::string figura = figuraJson(quadro.out, caso.linha, caso.coluna);
        // Two zeros would agree without showing that the drill-down found the right entries.
        EXPECT_NE(figura, "0");
        // The comma closes the number: a figure of 12 must not match a total of 123. The
        // comparison is of text, so both commands must also write the amount in the same way.
        EXPECT_EQ(detalhe.out.rfind("{\"total\": " + figura + ",", 0), 0u)
            << figura << "\n"
            << detalhe.out.substr(0, 60);
    }
}

// A user written by `usuario` publishes every entry; each stored PDF leaves its log entry.
TEST_P(ComandosNosEsquemas, UsuarioPublicaEGravaOsPdfsEOLog) {
    // Both runs start without these two variables, so the result does not depend on the
    // environment the tests were started from.
    const fixtures::ProcessOptions sem = {.unset = {"EDUMETRA_CHAVE_CIFRA", "NUVA_CODIGO"}};
    // Twenty positions, nineteen N and a final S; the publication below has to succeed with just
    // that one.
    const auto usuario =
        fixtures::runCli({"usuario", "3", "--nome", "CARLA PUBLICADORA", "--permissao",
                          std::string(19, 'N') + "S", "--ini", ini()},
                         sem);
    ASSERT_EQ(usuario.status, 0) << usuario.err;
    const auto r = fixtures::runCli(
        {"publicar", "todos", "--ini", ini(), "--trimestre", "1", "--usuario", "3"}, sem);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const auto publicados = contagem(demo(), "TAB_TRANSP_WEB");
    // The whole table is counted, so this holds while no other test publishes into the shared
    // demo: one stored PDF for each catalogue entry.
    EXPECT_EQ(publicados, static_cast<std::int64_t>(statements::CatalogoQuadros().size()));
    // At least as many, since the log may also hold entries for other operations.
    EXPECT_GE(contagem(demo(), "LOG_DB"), publicados);
}

// The schema's name replaces the index in the test's name; it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Esquemas, ComandosNosEsquemas, ::testing::ValuesIn(kEsquemas),
                         [](const auto& info) { return std::string(info.param); });

// The schema changes nothing of what the commands compute.
TEST(EsquemasDaBase, MesmasFigurasNosDoisEsquemas) {
    // Runs the same arguments on each schema, adding only --ini, and compares standard output byte
    // for byte. The failure message reads args[1], so a call needs at least two arguments.
    auto ambos = [](std::vector<std::string> args) {
        std::vector<std::string> saidas;
        for (const char* esquema : kEsquemas) {
            auto a = args;
            a.insert(a.end(), {"--ini", instalacao(esquema).string()});
            const auto r = fixtures::runCli(a);
            EXPECT_EQ(r.status, 0) << r.err;
            saidas.push_back(r.out);
        }
        EXPECT_EQ(saidas[0], saidas[1]) << args[0] << " " << args[1];
        // Two empty outputs would be equal, so equality alone does not show that the command
        // printed something.
        EXPECT_FALSE(saidas[0].empty());
    };
    for (const auto& entrada : statements::CatalogoQuadros()) {
        ambos({"quadro", entrada.entrada, "--trimestre", "3", "--formato", "json"});
        ambos({"comparar", entrada.entrada, "--trimestre", "2", "--formato", "json"});
    }
    ambos({"painel", "--formato", "json"});
}

}  // namespace
}  // namespace edumetra::cli
