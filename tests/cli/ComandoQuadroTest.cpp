// edumetra-cli quadro, run as a separate program on a small installation.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/db/Statement.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/TempDatabase.h"

namespace edumetra::cli {
namespace {

using fixtures::readFile;
using fixtures::runCli;

// An installation (NUVA.INI and ARQ2024/NUVA2024.FDB) with one tax collected and forecast.
class LinhaDeComando : public ::testing::Test {
protected:
    // The program under test opens the database in its own process, so the entries have to be
    // committed and the connection closed before a test body starts it.
    void SetUp() override {
        auto tr = banco.connection().begin();
        // This credit of 1234567.89 comes back as ACUMULADO. Its date, 20/03/2024, is also the
        // latest in the ledger, which the refusal of quarter 2 in the last test quotes.
        fixtures::insertLancamento(tr, {.balco = "621210101", .codre = "11130321", .credi = "1234567.89",
                                        .datae = {2024, 3, 20}, .ie = 1});
        // This debit comes back as both PREV_INICIAL and PREV_ATUAL, because no other entry
        // changes the forecast.
        fixtures::insertLancamento(tr, {.balco = "521110101", .codre = "11130321", .debit = "2000000.00",
                                        .datae = {2024, 1, 2}, .ie = 1});
        db::execute(tr, "INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2024', 'PREFEITURA MUNICIPAL DE TESTE')");
        tr.commit();
        banco.close();
    }

    fixtures::TempDatabase banco{{.ano = 2024}};
    // Members are initialised in the order they are declared, so banco has to stay above this
    // line.
    const std::filesystem::path pasta = banco.folder();
};

TEST_F(LinhaDeComando, JsonSegueOContrato) {
    const auto r = runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1", "--formato", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind with position 0 can match only at the start, so a result of 0 means that the output
    // begins with this text.
    EXPECT_EQ(r.out.rfind("{\"quadro\": \"QUADRO 1\", \"de\": \"01/01/2024\", \"ate\": "
                          "\"31/03/2024\", \"unidade\": 1, \"rowsets\": {\"cdsQ1\": [",
                          0),
              0u)
        << r.out.substr(0, 200);
    // A heading line carries null amounts, not zeros.
    EXPECT_NE(r.out.find("{\"QUADRO\": 1, \"SEQ\": 1, \"RECEITA\": null, \"TITULO\": \"A) RECEITAS "
                         "TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS\", \"PREV_INICIAL\": null, "
                         "\"PREV_ATUAL\": null, \"ACUMULADO\": null}"),
              std::string::npos);
    // With unit 1 the amounts are bare JSON numbers: 2000000 has no decimals, while 1234567.89
    // keeps its cents.
    EXPECT_NE(r.out.find("\"RECEITA\": \"11130321\", \"TITULO\": \"           11130321 - \", "
                         "\"PREV_INICIAL\": 2000000, \"PREV_ATUAL\": 2000000, \"ACUMULADO\": "
                         "1234567.89}"),
              std::string::npos);
    // The expected ending is 18 characters long, newline included; the two have to change
    // together.
    EXPECT_EQ(r.out.substr(r.out.size() - 18), "]}, \"labels\": {}}\n");
    EXPECT_TRUE(r.err.empty());
}

TEST_F(LinhaDeComando, TextoCsvEArquivoDeSaida) {
    // Without --formato the output is formatted text. Unit 1000 divides the amounts: 1234567.89
    // becomes 1234.56789 and prints as 1.234,57, and 2000000 prints as 2.000,00.
    auto r = runCli({"quadro", "1", "--ini", pasta.string(), "--de", "01/01/2024", "--ate", "31/03/2024",
                     "--unidade", "1000"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Período: 01/01/2024  até  31/03/2024"), std::string::npos);
    EXPECT_NE(r.out.find("1.234,57"), std::string::npos);
    EXPECT_NE(r.out.find("2.000,00"), std::string::npos);

    const auto arquivo = pasta / "q1.csv";
    // Here --trimestre 1 replaces the explicit dates, and with no --unidade the amounts stay
    // undivided.
    r = runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1", "--formato", "csv",
                "--saida", arquivo.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // Once --saida names a file, nothing may reach standard output as well.
    EXPECT_TRUE(r.out.empty());
    const std::string csv = readFile(arquivo);
    EXPECT_EQ(csv.rfind("QUADRO;SEQ;RECEITA;TITULO;PREV_INICIAL;PREV_ATUAL;ACUMULADO\n1;1;;", 0), 0u);
    EXPECT_NE(csv.find("1;4;11130321;           11130321 - ;2000000;2000000;1234567,89\n"),
              std::string::npos);
}

// Every entry of the statement list answers on a nearly empty ledger, with its row sets.
TEST_F(LinhaDeComando, TodasAsEntradasRespondemEmJson) {
    // Entry numbers and row set names don't run in step: entry 7 answers with cdsQ8, and entry 8
    // with the cdsQ9 sets.
    const std::vector<std::pair<std::string, std::vector<std::string>>> entradas = {
        {"1", {"cdsQ1"}},
        {"2", {"cdsQ2", "cdsFundeb"}},
        {"3", {"cdsQ3"}},
        {"4", {"cdsQ4"}},
        {"5", {"cdsQ5A", "cdsQ5B", "cdsQ5C", "cdsQ5D", "cdsQ5E", "PP_VAAT_ARRECADADO"}},
        {"5.1", {"cdsQ51A", "cdsQ51B", "cdsQ51C"}},
        {"6", {"cdsQ6A", "cdsQ6B", "cdsQ6C"}},
        {"7", {"cdsQ8"}},
        {"8", {"cdsQ9A1", "cdsQ9A2", "cdsQ9B"}},
    };
    for (const auto& [entrada, nomes] : entradas) {
        const auto r = runCli({"quadro", entrada, "--ini", pasta.string(), "--trimestre", "1", "--formato", "json"});
        ASSERT_EQ(r.status, 0) << entrada << ": " << r.err;
        // The entry is repeated in the title as it was typed, so 5.1 has to give QUADRO 5.1.
        EXPECT_EQ(r.out.rfind("{\"quadro\": \"QUADRO " + entrada + "\"", 0), 0u) << r.out;
        for (const auto& nome : nomes)
            EXPECT_NE(r.out.find("\"" + nome + "\": "), std::string::npos) << entrada << " " << nome;
    }
}

// Output to a pipe (as to /dev/null or /dev/stdout) goes into the pipe; renaming a temporary
// file over it would replace the pipe with a regular file.
TEST_F(LinhaDeComando, SaidaParaPipeNaoSubstituiOPipe) {
    const auto fifo = pasta / "saida.fifo";
    for (const std::string formato : {"json", "pdf"}) {
        // mkfifo fails if the name exists, so the pipe of the previous format is removed first. On
        // the first pass there is nothing to remove, which is not an error.
        std::filesystem::remove(fifo);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // Held open for reading and writing, the pipe never blocks the program's open.
        const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        // Nothing reads the pipe until the program has ended, so its whole output has to fit in
        // the pipe's buffer.
        const auto r = runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1",
                               "--formato", formato, "--saida", fifo.string()});
        std::string lido;
        char buf[4096];
        // This descriptor is also a writer, so end of file never comes. O_NONBLOCK makes read
        // return -1 once the pipe is drained, and that ends the loop.
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) lido.append(buf, static_cast<std::size_t>(n));
        close(fd);
        EXPECT_EQ(r.status, 0) << r.err;
        // A regular file here would mean that the pipe had been replaced.
        EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo) << formato;
        EXPECT_EQ(lido.rfind(formato == "pdf" ? "%PDF" : "{\"quadro\"", 0), 0u) << formato;
    }
}

TEST_F(LinhaDeComando, EntradaInvalidaNaoEscreveNada) {
    const std::string ini = pasta.string();
    std::filesystem::create_directories(pasta / "vazia");
    std::filesystem::create_directories(pasta / "semBanco");
    // The base path is valid, but the installation has only the 2024 database, so year 2023 leads
    // to a missing file. The temporary stream is closed at the end of the statement, before the
    // program reads the file.
    std::ofstream(pasta / "semBanco" / "NUVA.INI") << "[NUVA]\nAno=2023\nCaminho_Base_Dados=" << ini << "/\n";
    // The dates fail for different reasons: 31/02/2024 has the right form but no such day, and
    // 2024-01-01 is a real day in the wrong form. Quarter 1 is accepted in the other tests
    // although it ends after the last entry; quarter 2 is not.
    struct Caso {
        std::vector<std::string> args;
        // A fragment to be found in standard error, not the whole message.
        std::string mensagem;
    } casos[] = {
        {{"quadro", "9", "--ini", ini, "--trimestre", "1"}, "Quadro desconhecido: 9"},
        {{"quadro", "1", "--ini", ini, "--de", "31/02/2024", "--ate", "31/03/2024"}, "Data inválida: 31/02/2024"},
        {{"quadro", "1", "--ini", ini, "--de", "2024-01-01", "--ate", "31/03/2024"}, "Data inválida: 2024-01-01"},
        {{"quadro", "1", "--ini", ini, "--de", "01/04/2024", "--ate", "31/03/2024"}, "posterior à data final"},
        {{"quadro", "1", "--ini", ini, "--trimestre", "1", "--unidade", "10"}, "Unidade inválida"},
        {{"quadro", "1", "--ini", ini, "--trimestre", "5"}, "Trimestre inválido"},
        {{"quadro", "1", "--ini", ini}, "É Necessário Informar um intervalo Válido!"},
        {{"quadro", "1", "--ini", ini, "--trimestre", "1", "--formato", "xml"}, "Formato desconhecido"},
        {{"quadro", "1", "--ini", (pasta / "naoexiste").string(), "--trimestre", "1"}, "não encontrada"},
        {{"quadro", "1", "--ini", (pasta / "vazia").string(), "--trimestre", "1"}, "NUVA.INI não encontrado"},
        {{"quadro", "1", "--ini", (pasta / "semBanco").string(), "--trimestre", "1"},
         "Base de Dados do sistema não encontrada !!! O Sistema será finalizado."},
        {{"quadro", "1", "--ini", ini, "--trimestre", "2"},
         "O diário só foi lançado até a data de 20/03/2024. Modifique a data final até 20/03/2024"},
    };
    // One path serves all the cases, since none of them may create it.
    const auto arquivo = pasta / "saida.txt";
    for (auto& c : casos) {
        auto args = c.args;
        // With an output file requested, a run that got as far as writing would leave it behind.
        args.insert(args.end(), {"--saida", arquivo.string()});
        const auto r = runCli(args);
        EXPECT_NE(r.status, 0) << c.mensagem;
        EXPECT_NE(r.err.find(c.mensagem), std::string::npos) << r.err;
        // A single newline means a one-line message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.mensagem;
        EXPECT_FALSE(std::filesystem::exists(arquivo)) << c.mensagem;
    }
}

}  // namespace
}  // namespace edumetra::cli
