/*
 * Runs the built command line as a separate process and checks what its caller can see: the exit
 * status, the text on standard output and standard error, and the files left behind. Each test
 * starts from a fresh folder holding NUVA.INI and a database with two ledger entries, whose
 * amounts come back in the expected outputs. The fixture closes its own connection before the
 * first run, and a test that opens the database again must close it too, because the program
 * refuses a database held by another process. In these tests, errors in the form of the command
 * line end with status 2 and runs refused later with 1.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/TempDatabase.h"

namespace edumetra::cli {
namespace {

// The whole file, byte for byte, so that a byte-order mark and line ends are kept. A missing file
// gives an empty text, which then fails the comparison in the test.
std::string le(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A configuration folder with NUVA.INI and the fiscal year's database under ARQ2024.
class LinhaDeComando : public ::testing::Test {
protected:
    void SetUp() override {
        pasta = base.folder();
        // The first entry gives the accumulated 1234567.89 and the second the forecast 2000000
        // that the tests look for. 20/03/2024 is the latest date of the two: the first quarter
        // contains it and is accepted, while the second starts after it and is refused with that
        // date in the message.
        fixtures::insertLancamentos(base.connection(),
                                    {{"621210101", "11130321", "0", "1234567.89", {2024, 3, 20}},
                                     {"521110101", "11130321", "2000000.00", "0", {2024, 1, 2}}});
        base.execute(
            "INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2024', 'PREFEITURA MUNICIPAL DE TESTE')");
        // Released before any run: the program opens the same file from another process.
        base.close();
    }

    fixtures::TempDatabase base{{.ano = 2024}};
    std::filesystem::path pasta;
};

TEST_F(LinhaDeComando, JsonSegueOContrato) {
    const auto r = fixtures::runCli(
        {"quadro", "1", "--ini", pasta.string(), "--trimestre", "1", "--formato", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Compared as a prefix, so the order of the keys and the spacing are part of the contract. The
    // first quarter becomes 01/01 to 31/03, and the unit is 1 when --unidade is not given.
    EXPECT_EQ(r.out.rfind("{\"quadro\": \"QUADRO 1\", \"de\": \"01/01/2024\", \"ate\": "
                          "\"31/03/2024\", \"unidade\": 1, \"rowsets\": {\"cdsQ1\": [",
                          0),
              0u)
        << r.out.substr(0, 200);
    // A heading row carries null in its amounts, not 0, so a reader can tell it from a row that
    // adds up to nothing.
    EXPECT_NE(r.out.find("{\"QUADRO\": 1, \"SEQ\": 1, \"RECEITA\": null, \"TITULO\": \"A) RECEITAS "
                         "TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS\", \"PREV_INICIAL\": null, "
                         "\"PREV_ATUAL\": null, \"ACUMULADO\": null}"),
              std::string::npos);
    // Amounts are JSON numbers without quotes, and a whole amount has no decimals: 2000000, not
    // 2000000.00.
    EXPECT_NE(r.out.find("\"RECEITA\": \"11130321\", \"TITULO\": \"           11130321 - \", "
                         "\"PREV_INICIAL\": 2000000, \"PREV_ATUAL\": 2000000, \"ACUMULADO\": "
                         "1234567.89}"),
              std::string::npos);
    // The ending is 18 bytes long, with its line feed; a change to the text must change the number
    // as well. A statement without labels still writes the empty object.
    EXPECT_EQ(r.out.substr(r.out.size() - 18), "]}, \"labels\": {}}\n");
    EXPECT_TRUE(r.err.empty());
}

TEST_F(LinhaDeComando, TextoCsvEArquivoDeSaida) {
    // No --formato here: text is what the program gives by default. In thousands, 1234567.89
    // becomes 1234.56789 and is shown as 1.234,57, and 2000000 is shown as 2.000,00.
    auto r = fixtures::runCli({"quadro", "1", "--ini", pasta.string(), "--de", "01/01/2024",
                               "--ate", "31/03/2024", "--unidade", "1000"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Período: 01/01/2024  até  31/03/2024"), std::string::npos);
    EXPECT_NE(r.out.find("1.234,57"), std::string::npos);
    EXPECT_NE(r.out.find("2.000,00"), std::string::npos);

    const auto arquivo = pasta / "q1.csv";
    r = fixtures::runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1", "--formato",
                          "csv", "--saida", arquivo.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // With --saida the statement goes to the file only.
    EXPECT_TRUE(r.out.empty());
    const std::string csv = le(arquivo);
    // UTF-8 byte-order mark, then the header; amounts as plain numbers with two decimals.
    EXPECT_EQ(
        csv.rfind("\xEF\xBB\xBFQUADRO;SEQ;RECEITA;TITULO;PREV_INICIAL;PREV_ATUAL;ACUMULADO\n1;1;;",
                  0),
        0u);
    // The same row as in the JSON test, now with a decimal comma, no thousands separator and the
    // title's leading spaces kept.
    EXPECT_NE(csv.find("1;4;11130321;           11130321 - ;2000000,00;2000000,00;1234567,89\n"),
              std::string::npos);
}

// A statement of several row sets gives one CSV per row set, into a folder or under a prefix;
// the summary's amounts, held as formatted text, are numbers there too.
TEST_F(LinhaDeComando, CsvUmArquivoPorConjunto) {
    // In the order in which the program reports the files, since the list on standard error is
    // compared as a whole.
    const std::vector<std::string> conjuntos{"cdsQ9A1", "cdsQ9A2", "cdsQ9B"};
    // How --saida becomes file names: an ending slash means a folder, which the program creates; a
    // name ending in .csv loses the ending and gains a dash, so resumo.csv gives
    // resumo-cdsQ9A1.csv; any other name is used as a prefix as it is, giving q8_cdsQ9A1.csv.
    struct Caso {
        std::string saida;
        std::string prefixo;  // of each file written
    } casos[] = {
        {(pasta / "csv").string() + "/", (pasta / "csv").string() + "/"},
        {(pasta / "resumo.csv").string(), (pasta / "resumo-").string()},
        {(pasta / "q8_").string(), (pasta / "q8_").string()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.saida);
        const auto r = fixtures::runCli({"quadro", "8", "--ini", pasta.string(), "--trimestre", "1",
                                         "--formato", "csv", "--saida", caso.saida});
        ASSERT_EQ(r.status, 0) << r.err;
        std::string listados;
        for (const auto& c : conjuntos) {
            const std::string arquivo = caso.prefixo + c + ".csv";
            listados += "Arquivo gravado: " + arquivo + "\n";
            const std::string csv = le(arquivo);
            EXPECT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << arquivo;
            // With a file for each row set, no bracketed set name may appear among the rows.
            EXPECT_EQ(csv.find("[cds"), std::string::npos) << arquivo;
        }
        // Equality, not a search: a warning or an extra file would fail here.
        EXPECT_EQ(r.err, listados);
    }
    const std::string a1 = le(pasta / "csv" / "cdsQ9A1.csv");
    ASSERT_EQ(a1.rfind("\xEF\xBB\xBFQUADRO;SEQ;GRUPO;TITULO;VALOR\n", 0), 0u) << a1;
    EXPECT_NE(a1.find(";1234567,89\n"), std::string::npos) << a1;  // not "1.234.567,89"
    EXPECT_EQ(a1.find("1.234.567,89"), std::string::npos) << a1;
}

// Every entry of the statement list answers on a nearly empty ledger, with its catalogue's
// row sets (Quadro 5 also with its label).
TEST_F(LinhaDeComando, TodasAsEntradasRespondemEmJson) {
    // Labels expected in addition to the row sets, by the entry's key in the list.
    const std::map<std::string, std::vector<std::string>> rotulos = {{"5", {"PP_VAAT_ARRECADADO"}}};
    for (const statements::QuadroCatalogo& quadro : statements::CatalogoQuadros()) {
        const auto r = fixtures::runCli({"quadro", quadro.entrada, "--ini", pasta.string(),
                                         "--trimestre", "1", "--formato", "json"});
        ASSERT_EQ(r.status, 0) << quadro.entrada << ": " << r.err;
        EXPECT_EQ(r.out.rfind("{\"quadro\": \"" + quadro.quadro + "\"", 0), 0u) << r.out;
        // A copy, because the labels are added to it and the catalogue must stay as it is.
        std::vector<std::string> nomes = quadro.conjuntos;
        if (const auto r5 = rotulos.find(quadro.entrada); r5 != rotulos.end())
            nomes.insert(nomes.end(), r5->second.begin(), r5->second.end());
        // The colon after the name makes sure that it is found as a key and not inside a value.
        for (const auto& nome : nomes)
            EXPECT_NE(r.out.find("\"" + nome + "\": "), std::string::npos)
                << quadro.entrada << " " << nome;
    }
}

// Output to a pipe (as to /dev/null or /dev/stdout) goes into the pipe; renaming a temporary
// file over it would replace the pipe with a regular file.
TEST_F(LinhaDeComando, SaidaParaPipeNaoSubstituiOPipe) {
    const auto fifo = pasta / "saida.fifo";
    for (const std::string formato : {"json", "pdf"}) {
        // The second format needs a new pipe, and mkfifo fails when the name already exists.
        std::filesystem::remove(fifo);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // Held open for reading and writing, the pipe never blocks the program's open.
        const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        // The pipe is read only after the program has ended, so the whole output has to fit in the
        // pipe's buffer.
        const auto r = fixtures::runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1",
                                         "--formato", formato, "--saida", fifo.string()});
        std::string lido;
        char buf[4096];
        // This descriptor is also open for writing, so the pipe never reports its end. Being
        // non-blocking, read returns -1 once the pipe is empty, and that ends the loop.
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
            lido.append(buf, static_cast<std::size_t>(n));
        close(fd);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo)
            << formato;
        EXPECT_EQ(lido.rfind(formato == "pdf" ? "%PDF" : "{\"quadro\"", 0), 0u) << formato;
    }
}

TEST_F(LinhaDeComando, EntradaInvalidaNaoEscreveNada) {
    const std::string ini = pasta.string();
    std::filesystem::create_directories(pasta / "vazia");
    std::filesystem::create_directories(pasta / "semBanco");
    // The path is right but the year is 2023, for which this folder has no database: the
    // configuration is read and the database is then not found.
    std::ofstream(pasta / "semBanco" / "NUVA.INI")
        << "[NUVA]\nAno=2023\nCaminho_Base_Dados=" << ini << "/\n";
    std::filesystem::create_directories(pasta / "pipe");
    // Opening a pipe for reading waits until somebody writes to it, so the program has to see what
    // kind of file this is before opening it.
    ASSERT_EQ(mkfifo((pasta / "pipe" / "NUVA.INI").c_str(), 0600),
              0);  // must not block the program
    // Arguments and a part of the message they must give. The cases cover values that do not exist
    // (31/02), a wrong form (2024-01-01), values just outside the range (quarters 0 and 5),
    // missing or extra arguments, and installations that cannot be used.
    struct Caso {
        std::vector<std::string> args;
        std::string mensagem;
    } casos[] = {
        {{"quadro", "9", "--ini", ini, "--trimestre", "1"}, "Quadro desconhecido: 9"},
        {{"quadro", "1", "--ini", ini, "--de", "31/02/2024", "--ate", "31/03/2024"},
         "Data inválida: 31/02/2024"},
        {{"quadro", "1", "--ini", ini, "--de", "2024-01-01", "--ate", "31/03/2024"},
         "Data inválida: 2024-01-01"},
        {{"quadro", "1", "--ini", ini, "--de", "01/04/2024", "--ate", "31/03/2024"},
         "posterior à data final"},
        {{"quadro", "4", "--ini", ini, "--de", "01/01/2023", "--ate", "31/03/2023"},
         "O período de 01/01/2023 até 31/03/2023 está fora do exercício 2024 da Base de Dados. "
         "Informe datas "
         "entre 01/01/2024 e 31/12/2024."},
        {{"quadro", "1", "--ini", ini, "--trimestre", "1", "--unidade", "10"}, "Unidade inválida"},
        {{"quadro", "1", "--ini", ini, "--trimestre", "5"}, "Trimestre inválido"},
        {{"quadro", "1", "--ini", ini, "--trimestre", "0"}, "Trimestre inválido: 0"},
        {{"quadro", "1", "--ini", ini, "--trimestre", "um"}, "Valor inválido para --trimestre: um"},
        {{"quadro", "1", "--ini", ini, "--trimestre", "1", "--cor", "azul"},
         "Argumento não esperado"},
        {{"quadro", "--ini", ini, "--trimestre", "1"}, "Falta o argumento obrigatório N"},
        {{"--ini", ini}, "Informe um comando: quadro, todos, comparar,"},
        {{"quadro", std::string(100000, '7'), "--ini", ini, "--trimestre", "1"},
         "Quadro desconhecido: 777"},
        {{"quadro", "1", "--ini", ini}, "É Necessário Informar um intervalo Válido!"},
        {{"quadro", "1", "--ini", ini, "--trimestre", "1", "--formato", "xml"},
         "Formato desconhecido"},
        {{"quadro", "1", "--ini", (pasta / "naoexiste").string(), "--trimestre", "1"},
         "não encontrada"},
        {{"quadro", "1", "--ini", (pasta / "vazia").string(), "--trimestre", "1"},
         "NUVA.INI não encontrado"},
        {{"quadro", "1", "--ini", (pasta / "pipe").string(), "--trimestre", "1"},
         "não é um arquivo comum"},
        {{"quadro", "1", "--ini", (pasta / "semBanco").string(), "--trimestre", "1"},
         "Base de Dados do sistema não encontrada !!! O Sistema será finalizado."},
        {{"quadro", "1", "--ini", ini, "--trimestre", "2"},
         "O diário só foi lançado até a data de 20/03/2024. Modifique a data final até 20/03/2024"},
    };
    const auto arquivo = pasta / "saida.txt";
    for (auto& c : casos) {
        auto args = c.args;
        // Every case also names an output file, so the test can show that a refused run does not
        // create it.
        args.insert(args.end(), {"--saida", arquivo.string()});
        const auto r = fixtures::runCli(args);
        // Only different from 0, since the cases mix errors of the parser and errors of the run,
        // which have different statuses.
        EXPECT_NE(r.status, 0) << c.mensagem;
        EXPECT_NE(r.err.find(c.mensagem), std::string::npos) << r.err;
        // Exactly one line feed: one message, without a usage text or a second error after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_LT(r.err.size(), 400u) << c.mensagem;  // long values are cut for the message
        EXPECT_TRUE(r.out.empty()) << c.mensagem;
        EXPECT_FALSE(std::filesystem::exists(arquivo)) << c.mensagem;
    }
}

// Without any subcommand, and with --help, the parser speaks Portuguese.
TEST_F(LinhaDeComando, AjudaEErrosDoAnalisadorEmPortugues) {
    auto r = fixtures::runCli({});
    // Status 2 marks a command line that could not be understood.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "Informe um comando: quadro, todos, comparar, detalhar, painel, conferir, demo, "
              "bench, publicar, "
              "usuario ou diagnostico. Use --help para ver as opções.\n");
    r = fixtures::runCli({"quadro", "--help"});
    // Help that was asked for is a success and goes to standard output.
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* texto : {"Uso:", "Mostra esta ajuda e termina", "--trimestre", "Opções"})
        EXPECT_NE(r.out.find(texto), std::string::npos) << texto << "\n" << r.out;
    // Words of the English help text, which would show up if a heading were left untranslated.
    for (const char* ingles : {"Usage", "Print this help", "OPTIONS", "REQUIRED"})
        EXPECT_EQ(r.out.find(ingles), std::string::npos) << ingles << "\n" << r.out;
    r = fixtures::runCli({"quadro", "1", "--ini"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Falta o valor da opção --ini. Use --help para ver as opções.\n");
}

// An unknown demo profile is refused before anything is written.
TEST_F(LinhaDeComando, DemoRecusaPerfilDesconhecido) {
    const auto destino = pasta / "demoReal";
    // The destination is valid, so the profile is the only reason to refuse.
    const auto r = fixtures::runCli({"demo", destino.string(), "--perfil", "real"});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("Perfil desconhecido: real (use padrao ou municipio)."), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(destino));
}

// The output file of any command, in any format, may not be (by name, symbolic or hard link)
// this year's or last year's database, NUVA.INI or the credentials file: they stay as they
// were and the run fails.
TEST_F(LinhaDeComando, SaidaNuncaSubstituiUmArquivoQueOProgramaLe) {
    namespace fs = std::filesystem;
    const auto banco = pasta / "ARQ2024" / "NUVA2024.FDB";
    const auto anterior = pasta / "ARQ2023" / "NUVA2023.FDB";
    const auto credenciais = pasta / "edumetra.credenciais";
    fs::create_directories(anterior.parent_path());
    // A copy, so last year's database has the same size as this year's; the check at the end
    // relies on it.
    fs::copy_file(banco, anterior);
    std::ofstream(credenciais) << "# vazio\n";
    fs::permissions(credenciais, fs::perms::owner_read | fs::perms::owner_write);
    // Neither name looks like a file the program reads. The symbolic link has to be followed, and
    // the hard link can be recognised only by the file it refers to, not by its path.
    fs::create_symlink(banco, pasta / "atalho.json");
    fs::create_hard_link(pasta / "NUVA.INI", pasta / "copia.ini");
    // The second path names the same database through "..", so comparing the texts of the paths
    // would not be enough.
    const fs::path alvos[] = {banco,
                              pasta / "ARQ2024" / ".." / "ARQ2024" / "NUVA2024.FDB",
                              anterior,
                              pasta / "atalho.json",
                              pasta / "NUVA.INI",
                              pasta / "copia.ini",
                              credenciais};
    // A database is written by the engine itself as it is used: its size tells it was not replaced.
    const auto tamanhoBanco = fs::file_size(banco);
    const std::string textoIni = le(pasta / "NUVA.INI");

    const std::string ini = pasta.string();
    // Each command with the formats it is tried in: 15 combinations, each against the 7 targets,
    // which makes 105 runs.
    const std::pair<std::vector<std::string>, std::vector<std::string>> comandos[] = {
        {{"quadro", "1", "--ini", ini, "--trimestre", "1"},
         {"texto", "json", "csv", "pdf", "xlsx"}},
        {{"comparar", "1", "--ini", ini, "--trimestre", "1"},
         {"texto", "json", "csv", "pdf", "xlsx"}},
        {{"detalhar", "1", "--ini", ini, "--trimestre", "1", "--linha", "3", "--coluna",
          "ACUMULADO"},
         {"texto", "json", "csv"}},
        {{"painel", "--ini", ini}, {"texto", "json"}}};
    for (const auto& [comando, formatos] : comandos) {
        for (const auto& formato : formatos) {
            for (const auto& alvo : alvos) {
                // A copy for each run; otherwise the options of earlier runs would pile up.
                auto args = comando;
                args.insert(args.end(), {"--formato", formato, "--saida", alvo.string()});
                const auto r = fixtures::runCli(args);
                EXPECT_EQ(r.status, 1)
                    << comando[0] << " " << formato << " " << alvo << ": " << r.err;
                // The reason is checked too, because a run that failed for something else would
                // also leave the files intact.
                EXPECT_NE(r.err.find("é um arquivo que o programa lê"), std::string::npos)
                    << comando[0] << " " << formato << " " << alvo << ": " << r.err;
            }
        }
    }
    // Looked at once, after all the runs: a single replacement in any of them would still show
    // here.
    EXPECT_EQ(fs::file_size(banco), tamanhoBanco);
    EXPECT_EQ(fs::file_size(anterior), tamanhoBanco);
    EXPECT_EQ(le(pasta / "NUVA.INI"), textoIni);
    EXPECT_EQ(le(credenciais), "# vazio\n");
}

// Standard output on a full device: the lost text is reported and the run fails.
TEST_F(LinhaDeComando, SaidaPadraoCheiaFalhaComMensagem) {
    // A Linux device that refuses every write as if the disk were full; systems without it skip
    // the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "sem /dev/full";
    const auto cheia = fixtures::runCli(
        {"quadro", "1", "--ini", pasta.string(), "--trimestre", "1", "--formato", "json"},
        {.output = "/dev/full"});
    EXPECT_EQ(cheia.status, 1);
    EXPECT_EQ(cheia.err, "Não foi possível gravar a saída padrão: não há espaço no disco.\n");
    // The same failure through --saida, where the message names the path instead of standard
    // output.
    for (const std::string formato : {"texto", "pdf"}) {
        const auto r = fixtures::runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1",
                                         "--formato", formato, "--saida", "/dev/full"});
        EXPECT_EQ(r.status, 1) << formato;
        EXPECT_NE(r.err.find("\"/dev/full\": não há espaço no disco."), std::string::npos) << r.err;
    }
}

// New output files honour the umask, whatever the format.
TEST_F(LinhaDeComando, ArquivosDeSaidaRespeitamAUmask) {
    // The modes expected from 0666 are 0644, 0600, 0664 and 0640, in this order.
    const std::pair<mode_t, std::string> casos[] = {
        {022, "json"}, {077, "csv"}, {002, "texto"}, {027, "pdf"}};
    for (const auto& [mascara, formato] : casos) {
        {
            const auto arquivo = pasta / ("saida." + formato);
            // The rule is about new files, so nothing may be left under the name.
            std::filesystem::remove(arquivo);
            const auto r =
                fixtures::runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1",
                                  "--formato", formato, "--saida", arquivo.string()},
                                 {.umask = mascara});
            ASSERT_EQ(r.status, 0) << formato << ": " << r.err;
            struct stat info {};
            ASSERT_EQ(stat(arquivo.c_str(), &info), 0);
            // The mask 0777 leaves out the bits that tell the file type, which st_mode also holds.
            EXPECT_EQ(info.st_mode & 0777, 0666 & ~mascara) << formato << " umask " << mascara;
        }
    }
}

// The entity's fiscal year must be a plausible year: " 24" would date the statement 0024.
TEST_F(LinhaDeComando, ExercicioImplausivelERecusado) {
    const auto banco = pasta / "ARQ2024" / "NUVA2024.FDB";
    // Too short with a leading space, four digits but far in the past, and four digits but far in
    // the future: having the right length is not enough.
    for (const std::string mexer : {" 24", "0024", "3024"}) {
        {
            // The block ends before the program runs, so the statement, the transaction and the
            // connection are gone by then and the database is free.
            db::ConnectParams p;
            p.database = banco.string();
            auto conexao = db::Connection::open(p);
            auto tr = conexao.begin();
            // No WHERE is needed, as the fixture inserts a single row.
            db::Statement st(tr, "UPDATE CADCLI SET MEXER = ?");
            st.bind(0, mexer);
            st.execute();
            tr.commit();
        }
        const auto r =
            fixtures::runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1"});
        EXPECT_EQ(r.status, 1) << mexer;
        // The value is quoted as it is stored, so the leading space of " 24" can be seen in the
        // message.
        EXPECT_NE(r.err.find("Exercício inválido em CADCLI.MEXER: \"" + mexer + "\""),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// A database folder named with accents opens (the client receives the UTF-8 file name).
TEST_F(LinhaDeComando, PastaComAcentoAbre) {
    // A second installation inside the first, with a copy of its database, so the accent appears
    // both in the value of --ini and in the path written in NUVA.INI.
    const auto acentuada = base.folder() / "educação";
    std::filesystem::create_directories(acentuada / "ARQ2024");
    std::filesystem::copy_file(pasta / "ARQ2024" / "NUVA2024.FDB",
                               acentuada / "ARQ2024" / "NUVA2024.FDB");
    // This NUVA.INI has CR LF line ends; a CR left at the end of a value would spoil the year or
    // the path.
    std::ofstream(acentuada / "NUVA.INI")
        << "[NUVA]\r\nAno=2024\r\nCaminho_Base_Dados=" << acentuada.string() << "/\r\n";
    const auto r = fixtures::runCli(
        {"quadro", "1", "--ini", acentuada.string(), "--trimestre", "1", "--formato", "csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The amount from the ledger shows that the database was read, not just opened.
    EXPECT_NE(r.out.find("1234567,89"), std::string::npos);
}

// A database another process holds (embedded access locks the file) is named with its
// cause and path; once it is free the same run succeeds. The holder is a batch held at its
// test point with the database open, so the second run always meets it open.
TEST_F(LinhaDeComando, BaseAbertaPorOutroProgramaDizOMotivo) {
    const auto banco = pasta / "ARQ2024" / "NUVA2024.FDB";
    // A folder of its own for the marker and the batch's output, apart from the installation.
    const fixtures::TempFolder saida;
    const auto marca = saida.path() / "aberta";
    fixtures::ChildProcess segurador(EDUMETRA_CLI,
                                     {"todos", "--ini", pasta.string(), "--trimestre", "1",
                                      "--saida", (saida.path() / "lote").string()},
                                     {.set = {"EDUMETRA_PONTO_DE_TESTE=todos-calculando",
                                              "EDUMETRA_PONTO_DE_TESTE_MARCA=" + marca.string()}});
    // The marker file appears once the batch has the database open; starting the second run
    // earlier could find it still free.
    ASSERT_TRUE(segurador.waitForFile(marca)) << segurador.wait().err;

    // The result is kept and checked only after the holder has been stopped, so a failed check
    // does not leave it running.
    fixtures::ProcessResult r =
        fixtures::runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1"});
    segurador.sendSignal(SIGTERM);
    // The signal only asks for the end. The database is free for certain once the process is gone,
    // and the last run depends on that.
    segurador.wait();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.err.find(
            "Base de Dados do sistema não encontrada !!! O Sistema será finalizado. Caminho: " +
            banco.string()),
        std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("aberta por outro programa"), std::string::npos) << r.err;
    // The same arguments as before: the only difference is that nobody holds the file, so the
    // refusal left nothing behind that prevents a later run.
    r = fixtures::runCli({"quadro", "1", "--ini", pasta.string(), "--trimestre", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
}  // namespace edumetra::cli
