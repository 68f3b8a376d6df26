// What a user reads when a run fails: Portuguese, one line per failure, the engine's English
// only as a detail, values cut to a readable length, and bad values exit 2 like any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace edumetra::cli {
namespace {

namespace fs = std::filesystem;
using fixtures::runCli;

// Runs a script on a connection of its own that goes out of scope on return, so the schema change
// is finished before a later runCli starts its process on the same database.
void executaSql(const fs::path& banco, const std::string& sql) {
    db::ConnectParams params;
    params.database = banco.string();
    db::Connection c = db::Connection::open(params);
    c.executeScript(sql);
}

// Cuts the text at each newline and keeps only the terminated pieces: "a\nb\n" gives {"a", "b"},
// while empty text or a message with no final newline gives no lines at all. A size of 1 therefore
// also shows that the message ended its line.
std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> saida;
    std::size_t inicio = 0;
    for (auto fim = texto.find('\n'); fim != std::string::npos; fim = texto.find('\n', inicio)) {
        saida.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return saida;
}

// Texts of the engine and of libraries that must not reach the user as the message itself.
void semTextoCru(const std::string& erros) {
    // The search is case-sensitive, and EXPECT rather than ASSERT lets one call report each raw
    // text it finds.
    for (const char* cru :
         {"Dynamic SQL Error", "Column unknown", "Table unknown", "[ERROR]", "SQL error code"})
        EXPECT_EQ(erros.find(cru), std::string::npos) << cru << " in\n" << erros;
}

// The demo installation is generated once and shared by the tests, so a test that alters the
// database has to work on a copy. Both path helpers dereference `pasta` and are usable only after
// the suite's setup.
class MensagensCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta = new fixtures::TempFolder("edumetra-mensagens-");
        const auto r = runCli({"demo", (pasta->path() / "demo").string(), "--lancamentos", "3000"});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    static void TearDownTestSuite() { delete pasta; }
    static fs::path ini() { return pasta->path() / "demo"; }
    static fs::path banco() { return ini() / "ARQ2024" / "NUVA2024.FDB"; }

    // Static because the suite's setup is static and gtest builds a new fixture object for each
    // test.
    static fixtures::TempFolder* pasta;
};
fixtures::TempFolder* MensagensCli::pasta = nullptr;

TEST_F(MensagensCli, ValoresRuinsSaoUmaLinhaCurtaEmPortugues) {
    const std::string i = ini().string();
    const struct {
        std::vector<std::string> args;
        int status;
        // Only the beginning of the expected output, so a case can stop before the part that is
        // cut or varies: the date of 4000 digits is checked up to "111".
        std::string mensagem;
    } casos[] = {
        {{"detalhar", "1", "--ini", i, "--trimestre", "1", "--linha", "-3", "--coluna",
          "ACUMULADO"},
         2,
         "Valor inválido para --linha: -3 (informe um número inteiro a partir de 1)."},
        {{"detalhar", "1", "--ini", i, "--trimestre", "1", "--linha", "0", "--coluna", "ACUMULADO"},
         2,
         "Valor inválido para --linha: 0"},
        {{"comparar", "1", "--ini", i, "--trimestre", "2", "--limite", "abc"},
         2,
         "Limite de variação inválido: abc (use um percentual, ex.: 20)."},
        {{"quadro", "1", "--ini", i, "--de", std::string(4000, '1'), "--ate", "31/03/2024"},
         1,
         "Data inválida: 111"},
        {{"usuario", "5", "--ini", i, "--nome", std::string(300, 'N'), "--permissao", "S"},
         1,
         "Um texto é maior do que o campo da base de dados aceita. (detalhe: "},
        {{},
         2,
         "Informe um comando: quadro, todos, comparar, detalhar, painel, conferir, demo, bench, "
         "publicar, usuario ou diagnostico."},
    };
    for (const auto& caso : casos) {
        const auto r = runCli(caso.args);
        EXPECT_EQ(r.status, caso.status) << caso.mensagem << "\n" << r.err;
        // With position 0, rfind can match only at the start, which makes this a "starts with"
        // check.
        EXPECT_EQ(r.err.rfind(caso.mensagem, 0), 0u) << r.err;
        EXPECT_EQ(linhas(r.err).size(), 1u) << r.err;
        // Counted in bytes, so accented letters in UTF-8 weigh two. Echoing the 4000-digit date
        // whole would break this limit.
        EXPECT_LT(r.err.size(), 400u) << r.err;
        semTextoCru(r.err);
    }
}

// "1, 2, ..., 7 ou 8" from the catalogue's entries, with `ultima` closing the list.
std::string listaDoCatalogo(const std::string& ultima = {}) {
    std::vector<std::string> nomes;
    for (const auto& quadro : statements::CatalogoQuadros()) nomes.push_back(quadro.entrada);
    if (!ultima.empty()) nomes.push_back(ultima);
    // Needs a catalogue with at least one entry, since front() on an empty vector is undefined.
    std::string lista = nomes.front();
    // The last name gets " ou " and those before it a comma: for {"1", "2", "3"}, k = 1 adds ", 2"
    // and k = 2, where k + 1 equals the size, adds " ou 3", giving "1, 2 ou 3".
    for (std::size_t k = 1; k < nomes.size(); ++k)
        lista += (k + 1 == nomes.size() ? " ou " : ", ") + nomes[k];
    return lista;
}

// The commands that take a list entry offer, in their help and in the message for an entry
// not on the list, exactly the catalogue's entries.
TEST_F(MensagensCli, AjudaEMensagensListamOsQuadrosDoCatalogo) {
    const std::string i = ini().string();
    const std::string lista = listaDoCatalogo();
    const struct {
        std::vector<std::string> args;
        std::string texto;
    } ajudas[] = {
        {{"quadro", "--help"}, "Quadro da lista: " + lista},
        {{"comparar", "--help"}, "Quadro da lista: " + lista},
        {{"publicar", "--help"}, "Quadro da lista (" + lista + ") ou todos"},
    };
    for (const auto& caso : ajudas) {
        const auto r = runCli(caso.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(caso.texto), std::string::npos) << caso.texto << " in\n" << r.out;
    }
    const struct {
        std::vector<std::string> args;
        std::string mensagem;
    } erros[] = {
        {{"quadro", "9", "--ini", i, "--trimestre", "1"},
         "Quadro desconhecido: 9 (use " + lista + ")."},
        {{"comparar", "9", "--ini", i, "--trimestre", "2"},
         "Quadro desconhecido: 9 (use " + lista + ")."},
        {{"publicar", "9", "--ini", i, "--trimestre", "1"},
         "Quadro desconhecido: 9 (use " + listaDoCatalogo("todos") + ")."},
        {{"detalhar", "9", "--ini", i, "--trimestre", "1", "--linha", "1", "--coluna", "VALOR"},
         "Quadro desconhecido: 9 (use " + lista + ")."},
    };
    for (const auto& caso : erros) {
        const auto r = runCli(caso.args);
        EXPECT_NE(r.status, 0) << caso.mensagem;
        // Compares the whole error output, so an extra line before or after the message fails too.
        EXPECT_EQ(r.err, caso.mensagem + "\n");
    }
}

// A planilha that cannot be written says why in Portuguese, without the library's own lines.
TEST_F(MensagensCli, PlanilhaQueNaoPodeSerGravada) {
    const fs::path saida = pasta->path() / "planilha";
    // A directory cannot be opened as a file for writing, whatever the user's permissions, so the
    // failure does not depend on who runs the test.
    fs::create_directories(saida / "q.xlsx");  // a folder where the workbook would go
    const auto r = runCli({"quadro", "1", "--ini", ini().string(), "--trimestre", "1", "--formato",
                           "xlsx", "--saida", (saida / "q.xlsx").string()});
    EXPECT_EQ(r.status, 1);
    // Stops the test here on empty output, because back() below needs at least one line.
    ASSERT_FALSE(linhas(r.err).empty());
    // Only the last line must be the message; earlier lines are accepted, but semTextoCru still
    // scans them.
    EXPECT_EQ(linhas(r.err).back().rfind("Não foi possível gravar a planilha ", 0), 0u) << r.err;
    semTextoCru(r.err);
    EXPECT_TRUE(fs::is_directory(saida / "q.xlsx"));
    EXPECT_TRUE(fs::is_empty(saida / "q.xlsx"));
}

// A database without a table or a column the run needs: each failure named in Portuguese;
// a batch where nothing was computed writes no combined PDF and no workbook.
TEST_F(MensagensCli, BaseSemTabelaOuCampo) {
    const fs::path copia = pasta->path() / "copia";
    fs::create_directories(copia / "ARQ2024");
    fs::copy_file(banco(), copia / "ARQ2024" / "NUVA2024.FDB");
    std::string nuva = fixtures::readFile(ini() / "NUVA.INI");
    const std::string antes = "Caminho_Base_Dados=" + ini().string() + "/";
    // Without this the copied NUVA.INI would still lead to the shared demo's database. The exact
    // prefix must be present: if find returned npos, replace would throw std::out_of_range.
    nuva.replace(nuva.find(antes), antes.size(), "Caminho_Base_Dados=" + copia.string() + "/");
    fixtures::writeFile(copia / "NUVA.INI", nuva);

    executaSql(copia / "ARQ2024" / "NUVA2024.FDB", "DROP TABLE LOGO;");
    auto r =
        runCli({"publicar", "1", "--ini", copia.string(), "--trimestre", "1", "--usuario", "1"});
    EXPECT_EQ(r.status, 1);
    // The failure of a single report is looked for in the standard output, next to its name, while
    // the batch below names its failures in the error output.
    EXPECT_NE(
        r.out.find("QUADRO 1: não publicado: A tabela LOGO não foi encontrada na base de dados"),
        std::string::npos)
        << r.out << r.err;
    semTextoCru(r.out + r.err);

    // The damage adds up: LOGO is still missing when the batch runs on this copy.
    executaSql(copia / "ARQ2024" / "NUVA2024.FDB", "ALTER TABLE CONDIA_TCE DROP DEBIT;");
    const fs::path saida = pasta->path() / "todos";
    r = runCli({"todos", "--ini", copia.string(), "--trimestre", "1", "--saida", saida.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("QUADRO 1: O campo P.DEBIT não foi encontrado na base de dados"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Quadros com falha: QUADRO 1, QUADRO 2"), std::string::npos) << r.err;
    semTextoCru(r.err);
    // is_empty throws on a path that does not exist, and the test never creates this folder, so
    // the command must have created it and left nothing inside.
    EXPECT_TRUE(fs::is_empty(saida)) << "no quadros.pdf or quadros.xlsx of nothing";
}

}  // namespace
}  // namespace edumetra::cli
