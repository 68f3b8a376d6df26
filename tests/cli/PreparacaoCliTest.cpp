// The database preparation seen from the command line: several workstations preparing the
// same server database at once, a read-only database, the batch computing the Quadro 4 that
// quadro 4 computes, and a rejected drill-down that changes nothing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "statements/PreparacaoCalculo.h"
#include "statements/SomasDiario.h"
#include "support/Process.h"
#include "support/TempFolder.h"

extern char** environ;

namespace edumetra::cli {
namespace {

namespace fs = std::filesystem;
using fixtures::ProcessResult;

std::string texto(const db::Value& v) {
    switch (v.kind()) {
    case db::Value::Kind::Null: return "-";
    case db::Value::Kind::Integer: return std::to_string(v.asInt());
    case db::Value::Kind::Date: {
        const db::Date d = v.asDate();
        return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    }
    default: return v.asText();
    }
}

// One demo database for the whole file; each test works on copies of it.
class DemoBase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new fixtures::TempFolder("edumetra-preparacao-");
        // The command's demo: also the cipher key and the users who may publish.
        const auto r = cli({"demo", (pasta_->path() / "demo").string(), "--lancamentos", "3000"});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    static void TearDownTestSuite() {
        delete pasta_;
        pasta_ = nullptr;
    }

    // A copy of the demo installation in its own folder; `servidor` names the server that
    // opens its database (empty: embedded).
    static fs::path copia(const std::string& nome, const std::string& servidor = {}) {
        const fs::path destino = pasta_->path() / nome;
        fs::create_directories(destino);
        fs::copy(pasta_->path() / "demo", destino, fs::copy_options::recursive);
        fs::permissions(destino, fs::perms::all);
        fs::permissions(destino / "ARQ2024", fs::perms::all);
        fs::permissions(banco(destino), fs::perms::all);
        std::istringstream original(fixtures::readFile(destino / "NUVA.INI"));
        std::string ini, linha;
        while (std::getline(original, linha)) {
            if (linha.starts_with("Caminho_Base_Dados="))
                linha = "Caminho_Base_Dados=" + destino.string() + "/";
            if (linha.starts_with("Servidor=")) linha = "Servidor=" + servidor;
            ini += linha + "\n";
        }
        fixtures::writeFile(destino / "NUVA.INI", ini);
        return destino;
    }
    static fs::path banco(const fs::path& instalacao) {
        return instalacao / "ARQ2024" / "NUVA2024.FDB";
    }
    static db::Connection abre(const fs::path& instalacao) {
        db::ConnectParams params;
        params.database = banco(instalacao).string();
        return db::Connection::open(params);
    }
    // The rows of a query, each as its columns' texts joined by "|".
    static std::vector<std::string> linhas(const fs::path& instalacao, const std::string& sql) {
        db::Connection c = abre(instalacao);
        db::Transaction tr = c.begin();
        db::Statement st(tr, sql);
        st.execute();
        std::vector<std::string> r;
        while (st.next()) {
            std::string linha;
            for (std::size_t i = 0; i < st.columnCount(); ++i)
                linha += (i ? "|" : "") + texto(st[i]);
            r.push_back(linha);
        }
        tr.commit();
        return r;
    }
    static void executa(const fs::path& instalacao, const std::string& sql) {
        db::Connection c = abre(instalacao);
        db::Transaction tr = c.begin();
        db::execute(tr, sql);
        tr.commit();
    }
    // What the preparation may write: the ledger's bank accounts, the entities' locks and
    // the revenues' digits.
    static std::vector<std::string> estadoPreparado(const fs::path& instalacao) {
        std::vector<std::string> estado;
        for (const char* sql :
             {"SELECT PK_CONDIA_TCE, CONTA FROM CONDIA_TCE WHERE BALCO LIKE '111%' ORDER BY 1",
              "SELECT EMPRESA, TRAVADIARIO, BKP_TRAVADIARIO FROM TABEMPRESA ORDER BY 1",
              "SELECT CODRE, CODRENUMERO FROM RECTAB ORDER BY 1"}) {
            const auto r = linhas(instalacao, sql);
            estado.insert(estado.end(), r.begin(), r.end());
        }
        return estado;
    }

    static ProcessResult cli(const std::vector<std::string>& argumentos) {
        return fixtures::runCli(argumentos);
    }

    static inline fixtures::TempFolder* pasta_ = nullptr;
};

int contagem(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (auto p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
}

std::string pdfTexto(const fs::path& pdf) { return fixtures::pdfToText(pdf); }

// A child process started now whose output goes to files; `termina` waits for its end.
struct Processo {
    pid_t pid = -1;
    fs::path saida, erros;

    ProcessResult termina() const {
        int estado = 0;
        ProcessResult r;
        if (waitpid(pid, &estado, 0) == pid && WIFEXITED(estado)) r.status = WEXITSTATUS(estado);
        r.out = fixtures::readFile(saida);
        r.err = fixtures::readFile(erros);
        return r;
    }
};

Processo inicia(const std::vector<std::string>& argumentos, const fs::path& prefixo) {
    Processo p{-1, prefixo.string() + ".out", prefixo.string() + ".err"};
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, p.saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&acoes, 2, p.erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> todos{EDUMETRA_CLI};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (auto& a : todos) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&p.pid, EDUMETRA_CLI, &acoes, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acoes);
    return p;
}

// The nine PDFs of a batch, as text.
std::vector<std::string> textosDoLote(const fs::path& saida) {
    std::vector<std::string> textos;
    for (const auto& e : statements::entradasQuadros())
        textos.push_back(pdfTexto(saida / ("quadro-" + e + ".pdf")));
    return textos;
}

using Preparacao = DemoBase;

// Twelve workstations at once on one server database that every one of them wants to
// prepare (bank accounts to complete, every revenue's digits to write): all succeed, with the
// figures of a run on its own.
TEST_F(Preparacao, DozeProcessosNoMesmoServidorDaoOsNumerosDeUmaExecucao) {
    const char* servidor = std::getenv("EDUMETRA_TEST_SERVER");
    const char* usuario = std::getenv("EDUMETRA_TEST_SERVER_USER");
    const char* senha = std::getenv("EDUMETRA_TEST_SERVER_PASSWORD");
    if (!servidor || !*servidor || !usuario || !senha)
        GTEST_SKIP() << "EDUMETRA_TEST_SERVER not set";

    const fs::path sozinho = copia("sozinho");
    const fs::path compartilhado = copia("compartilhado", servidor);
    for (const fs::path& p : {sozinho, compartilhado})
        executa(p, "UPDATE RECTAB SET CODRENUMERO = NULL");

    // The figures of one run, alone, embedded.
    const auto q1 =
        cli({"quadro", "1", "--ini", sozinho.string(), "--trimestre", "1", "--formato", "csv"});
    const auto q3 =
        cli({"quadro", "3", "--ini", sozinho.string(), "--trimestre", "1", "--formato", "csv"});
    const auto lote = cli({"todos", "--ini", sozinho.string(), "--trimestre", "1", "--saida",
                           (sozinho / "lote").string()});
    ASSERT_EQ(q1.status, 0) << q1.err;
    ASSERT_EQ(q3.status, 0) << q3.err;
    ASSERT_EQ(lote.status, 0) << lote.err;
    const auto textosLote = textosDoLote(sozinho / "lote");

    ASSERT_EQ(setenv("ISC_USER", usuario, 1), 0);
    ASSERT_EQ(setenv("ISC_PASSWORD", senha, 1), 0);
    const std::string ini = compartilhado.string();
    std::vector<std::pair<std::string, Processo>> processos;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        processos.emplace_back(
            "q1", inicia({"quadro", "1", "--ini", ini, "--trimestre", "1", "--formato", "csv"},
                         compartilhado / ("q1-" + n)));
        processos.emplace_back(
            "q3", inicia({"quadro", "3", "--ini", ini, "--trimestre", "1", "--formato", "csv"},
                         compartilhado / ("q3-" + n)));
        processos.emplace_back("todos",
                               inicia({"todos", "--ini", ini, "--trimestre", "1", "--saida",
                                       (compartilhado / ("lote-" + n)).string()},
                                      compartilhado / ("todos-" + n)));
        processos.emplace_back("publicar" + n, inicia({"publicar", "todos", "--ini", ini,
                                                       "--trimestre", "1", "--usuario", "1"},
                                                      compartilhado / ("publicar-" + n)));
    }
    std::vector<std::pair<std::string, ProcessResult>> resultados;
    for (const auto& [tipo, processo] : processos)
        resultados.emplace_back(tipo, processo.termina());
    unsetenv("ISC_USER");
    unsetenv("ISC_PASSWORD");

    int lotes = 0;
    for (const auto& [tipo, r] : resultados) {
        SCOPED_TRACE(tipo + ": " + r.err);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err.find(statements::kAvisoOutraEstacao), std::string::npos);
        if (tipo == "q1") {
            EXPECT_EQ(r.out, q1.out);
        }
        if (tipo == "q3") {
            EXPECT_EQ(r.out, q3.out);
        }
        if (tipo == "todos") {
            EXPECT_EQ(textosDoLote(compartilhado / ("lote-" + std::to_string(lotes++))),
                      textosLote);
        }
        if (tipo.starts_with("publicar")) {
            EXPECT_EQ(contagem(r.out, ": publicado\n") + contagem(r.out, ": substituído\n"), 9)
                << r.out;
            EXPECT_EQ(contagem(r.out, "não publicado"), 0) << r.out;
        }
    }
    // Once prepared, the database holds what the run alone wrote; one publication per report.
    EXPECT_EQ(estadoPreparado(compartilhado), estadoPreparado(sozinho));
    EXPECT_EQ(linhas(compartilhado, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"),
              std::vector<std::string>{"9"});
}

// A read-only copy (gfix -mode read_only) computes every statement from what is stored, with
// one line saying the preparation was not written, whether the ledger's sums table exists
// (a global temporary table: writable there) or cannot be created (the ledger is read).
TEST_F(Preparacao, BaseSomenteLeituraCalculaTodosOsQuadros) {
    const fs::path semTabela = copia("somente-leitura");
    const fs::path comTabela = copia("somente-leitura-com-somas");
    {
        db::Connection c = abre(comTabela);
        ASSERT_TRUE(statements::somas::garanteTabela(c));
    }
    const char* existe =
        "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CONDIA_TCE_SOMAS'";
    ASSERT_EQ(linhas(semTabela, existe), std::vector<std::string>{"0"});
    ASSERT_EQ(linhas(comTabela, existe), std::vector<std::string>{"1"});
    for (const fs::path& p : {semTabela, comTabela}) {
        const auto gfix = fixtures::runProcess("gfix", {"-mode", "read_only", banco(p).string()});
        ASSERT_EQ(gfix.status, 0) << gfix.err;
    }

    for (const auto& entrada : statements::entradasQuadros()) {
        SCOPED_TRACE("quadro " + entrada);
        std::string csv;
        for (const fs::path& p : {semTabela, comTabela}) {
            const auto r = cli(
                {"quadro", entrada, "--ini", p.string(), "--trimestre", "1", "--formato", "csv"});
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, std::string(statements::kAvisoSomenteLeitura) + "\n");
            if (csv.empty())
                csv = r.out;
            else
                EXPECT_EQ(r.out, csv);  // the sums table and the ledger give the same figures
        }
    }
    const std::vector<std::vector<std::string>> comandos = {
        {"todos", "--trimestre", "1", "--saida",
         (pasta_->path() / "lote-somente-leitura").string()},
        {"comparar", "4", "--trimestre", "2"},
        {"painel"},
        {"detalhar", "1", "--trimestre", "1", "--linha", "4", "--coluna", "ACUMULADO"},
    };
    for (auto argumentos : comandos) {
        SCOPED_TRACE(argumentos.front());
        argumentos.insert(argumentos.begin() + 1, {"--ini", semTabela.string()});
        const auto r = cli(argumentos);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(contagem(r.err, statements::kAvisoSomenteLeitura), 1) << r.err;
    }
}

// On a database nobody has prepared yet, the batch prints the Quadro 4 that quadro 4 prints
// (the entries without bank account completed first, so their line is account 1001's).
TEST_F(Preparacao, TodosImprimeOQuadro4DeQuadro4) {
    const fs::path umQuadro = copia("um-quadro");
    const fs::path lote = copia("lote");
    const auto q4 = cli({"quadro", "4", "--ini", umQuadro.string(), "--trimestre", "1", "--formato",
                         "pdf", "--saida", (umQuadro / "q4.pdf").string()});
    ASSERT_EQ(q4.status, 0) << q4.err;
    const auto todos = cli({"todos", "--ini", lote.string(), "--trimestre", "1", "--saida",
                            (lote / "saida").string()});
    ASSERT_EQ(todos.status, 0) << todos.err;
    EXPECT_EQ(contagem(todos.err, "Conta bancária preenchida em 2 lançamentos"), 1) << todos.err;
    const std::string texto = pdfTexto(umQuadro / "q4.pdf");
    ASSERT_FALSE(texto.empty());
    EXPECT_EQ(pdfTexto(lote / "saida" / "quadro-4.pdf"), texto);
}

// A drill-down whose set, line, column or output is refused writes nothing: neither the
// bank accounts nor the revenues' digits it would have prepared.
TEST_F(Preparacao, DetalharRecusadoNaoTocaNaBase) {
    const fs::path p = copia("detalhar");
    executa(p, "UPDATE RECTAB SET CODRENUMERO = NULL");
    const auto antes = estadoPreparado(p);
    const std::vector<std::vector<std::string>> recusados = {
        {"--linha", "9999", "--coluna", "ACUMULADO"},
        {"--linha", "0", "--coluna", "ACUMULADO"},
        {"--linha", "4", "--coluna", "NAO_EXISTE"},
        {"--linha", "4", "--coluna", "ACUMULADO", "--conjunto", "cdsNada"},
        {"--linha", "4", "--coluna", "ACUMULADO", "--saida", (p / "nao-existe" / "x.txt").string()},
        {"--linha", "4", "--coluna", "ACUMULADO", "--saida", p.string()},
    };
    for (const auto& opcoes : recusados) {
        std::vector<std::string> argumentos{"detalhar", "1",           "--ini",
                                            p.string(), "--trimestre", "1"};
        argumentos.insert(argumentos.end(), opcoes.begin(), opcoes.end());
        SCOPED_TRACE(opcoes[1] + " " + opcoes[3]);
        const auto r = cli(argumentos);
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.err.find("Conta bancária preenchida"), std::string::npos) << r.err;
        EXPECT_EQ(estadoPreparado(p), antes);
    }
    // Accepted, it prepares as every command does.
    const auto aceito = cli({"detalhar", "1", "--ini", p.string(), "--trimestre", "1", "--linha",
                             "4", "--coluna", "ACUMULADO"});
    ASSERT_EQ(aceito.status, 0) << aceito.err;
    EXPECT_NE(estadoPreparado(p), antes);
}

}  // namespace
}  // namespace edumetra::cli
