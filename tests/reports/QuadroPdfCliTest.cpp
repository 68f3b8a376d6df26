// "edumetra-cli quadro 1 --formato pdf": the report drawn without a display into a PDF,
// read back with pdftotext and pdfinfo.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "InstalacaoRelatorio.h"
#include "core/AcertaContasBancarias.h"

namespace edumetra::reports::teste {
namespace {

// Result of a command. The status stays at -1 unless the command ended by itself, so it cannot be
// taken for the 0 or 1 the tests expect.
struct Execucao {
    int status = -1;
    std::string saida;
};

// Puts the text in single quotes so that the shell passes it on as one argument, even with blanks
// in a path.
std::string aspas(const std::string& s) { return "'" + s + "'"; }

// Runs the command with standard error joined to standard output.
Execucao executa(const std::string& comando) {
    Execucao r;
    FILE* p = popen((comando + " 2>&1").c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.saida.append(buf, n);
    const int st = pclose(p);
    // pclose returns a wait status, not the exit code. The code is taken out only after a normal
    // exit; a command ended by a signal gives -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

Execucao cli(const std::vector<std::string>& args) {
    // The variables that select a display or a Qt platform are removed for this command, so the
    // program has to draw the PDF without help from the environment the tests run in.
    std::string comando = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " + aspas(EDUMETRA_CLI);
    for (const auto& a : args) comando += " " + aspas(a);
    return executa(comando);
}

// Small database with the centre signature stored. The connection is closed last, after the data
// are in, because the tests pass the folder to a separate process that works on the same database.
class QuadroPdf : public ::testing::Test {
protected:
    QuadroPdf() {
        instalacao.quadroPequeno();
        instalacao.assinaturas({{"1", false, true, false}});
        instalacao.fechaBanco();
    }
    // Puts the part common to the tests first, statement 1 and the installation's folder, and adds
    // the options of the case after it.
    std::vector<std::string> argumentos(const std::vector<std::string>& extras) {
        std::vector<std::string> args{"quadro", "1", "--ini", instalacao.pasta().string()};
        args.insert(args.end(), extras.begin(), extras.end());
        return args;
    }

    Instalacao instalacao;
    // Members are initialised in the order they are declared, and this one calls
    // instalacao.pasta(), so it must stay below instalacao.
    std::filesystem::path pdf = instalacao.pasta() / "q1.pdf";
};

TEST_F(QuadroPdf, RelatorioEmDuasPaginasComAssinaturas) {
    const auto r = cli(argumentos({"--trimestre", "1", "--unidade", "1000", "--formato", "pdf", "--saida", pdf.string()}));
    ASSERT_EQ(r.status, 0) << r.saida;
    EXPECT_EQ(r.saida, "");  // the stored signatures, no question

    const auto info = executa("pdfinfo " + aspas(pdf.string()));
    // pdfinfo pads the number with blanks, hence the \s+. The newline after the 2 keeps a count
    // such as 20 from matching.
    EXPECT_TRUE(std::regex_search(info.saida, std::regex("Pages:\\s+2\\n"))) << info.saida;
    EXPECT_NE(info.saida.find("QUADRO 1 - RECEITAS DE IMPOSTOS"), std::string::npos);

    const auto texto = executa("pdftotext -layout " + aspas(pdf.string()) + " -").saida;
    const auto pagina2 = texto.find('\f');
    ASSERT_NE(pagina2, std::string::npos);
    // The second part starts with the form feed itself, so the two parts together are the whole
    // text. The headings are then looked for in each one, which shows that they repeat on both
    // pages.
    const std::string p1 = texto.substr(0, pagina2), p2 = texto.substr(pagina2);
    for (const std::string& p : {p1, p2})
        for (const char* esperado : {"PREFEITURA MUNICIPAL DE TESTE", "Anexo I", "Receitas de Impostos",
                                     "Base de Cálculo para Aplicação no Ensino", "R$ 1000", "Discriminação",
                                     "Previsão Inicial", "Previsão Atualizada", "Arrecadação", "até o Período",
                                     "Período: 01/01/2024", "31/03/2024", "Planilha - Versão 2024"})
            EXPECT_NE(p.find(esperado), std::string::npos) << esperado;
    EXPECT_NE(p1.find("Página 1 de 2"), std::string::npos);
    EXPECT_NE(p2.find("Página 2 de 2"), std::string::npos);
    EXPECT_NE(p1.find("11125001 - IPTU - PRINCIPAL"), std::string::npos);
    EXPECT_NE(p1.find("1.234,57"), std::string::npos);
    EXPECT_NE(p1.find("1.000,00"), std::string::npos);
    EXPECT_NE(p2.find("B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB"), std::string::npos);
    EXPECT_NE(p2.find("-200,00"), std::string::npos);
    EXPECT_NE(p2.find("-50,00"), std::string::npos);
    EXPECT_NE(p2.find("NOME CENTRO"), std::string::npos);
    EXPECT_EQ(p2.find("NOME ESQUERDA"), std::string::npos);
}

// An entity without signatures: no question, one line saying so, the PDF without them.
TEST(QuadroPdfSemAssinaturas, AvisaSemPerguntar) {
    // Builds its own installation instead of using the QuadroPdf fixture, whose constructor stores
    // a signature.
    Instalacao instalacao;
    instalacao.quadroPequeno();
    instalacao.fechaBanco();
    const auto pdf = instalacao.pasta() / "q1.pdf";
    const auto r = cli({"quadro", "1", "--ini", instalacao.pasta().string(), "--trimestre", "1", "--formato", "pdf",
                        "--saida", pdf.string()});
    ASSERT_EQ(r.status, 0) << r.saida;
    EXPECT_EQ(r.saida, "Entidade 1 sem assinaturas definidas: o relatório sai sem assinaturas.\n");
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// The command line assigns the missing bank-account codes exactly as the desktop program does
// before its statement list opens: the same Quadro 4 as on a ledger the desktop repaired.
TEST(AcertoDeContas, LinhaDeComandoCalculaOQueODesktopImprime) {
    // Fills an installation with one bank account, 4000-1, and two postings that name it by number
    // and check digit but set no account code. Running it on both installations gives them the
    // same starting point.
    auto prepara = [](Instalacao& instalacao) {
        instalacao.quadroPequeno();
        {
            // The transaction is committed and its block closed before lanca adds the postings.
            auto tr = instalacao.banco.connection().begin();
            fixtures::insertContaBancaria(tr, {.conta = "4000-1", .contaXml = "4000", .dvContaXml = "1"});
            tr.commit();
        }
        for (const char* valor : {"150.00", "75.25"})
            instalacao.lanca({.balco = "111110200", .debit = valor, .datae = {2024, 2, 10}, .fongrupo = "01",
                              .vingrupo = "220", .vincodigo = "000", .contaXml = "4000", .dvContaXml = "1"});
    };
    Instalacao desktop, linhaDeComando;
    prepara(desktop);
    prepara(linhaDeComando);
    {
        InteracaoTeste usuario;
        // The 2 is the number of postings without a code that prepara made, and the same number
        // appears in the command line's notice below.
        EXPECT_EQ(core::AcertaContasSeNecessario(desktop.banco.connection()), 2u);  // the desktop's step
    }
    // Both databases are closed before the command runs on them from another process.
    desktop.fechaBanco();
    linhaDeComando.fechaBanco();

    auto quadro4 = [](Instalacao& instalacao) {
        // No output file is given, so the CSV arrives on standard output and can be compared as
        // text.
        return cli({"quadro", "4", "--ini", instalacao.pasta().string(), "--trimestre", "1", "--formato", "csv"});
    };
    const auto jaAcertado = quadro4(desktop);
    const auto acertando = quadro4(linhaDeComando);
    ASSERT_EQ(jaAcertado.status, 0) << jaAcertado.saida;
    ASSERT_EQ(acertando.status, 0) << acertando.saida;
    const std::string aviso = "Conta bancária preenchida em 2 lançamentos do diário que não a tinham.\n";
    // rfind with position 0 matches only at the very start, so this asks that the output begin
    // with the notice. The rest is then compared with the output for the ledger repaired
    // beforehand.
    ASSERT_EQ(acertando.saida.rfind(aviso, 0), 0u) << acertando.saida;
    EXPECT_EQ(acertando.saida.substr(aviso.size()), jaAcertado.saida);
    // Shows that the account really is in the report, so the equality above is not met by two
    // reports that both lack it.
    EXPECT_NE(jaAcertado.saida.find("4000-1"), std::string::npos) << jaAcertado.saida;
    // Repaired once: the next run has nothing to say.
    EXPECT_EQ(quadro4(linhaDeComando).saida, jaAcertado.saida);
}

// Each case must end with status 1, give its message and leave no file. The first has no output
// path at all; the second asks for a quarter that ends after the last posting, 20/03/2024.
TEST_F(QuadroPdf, ErrosNaoGravamArquivo) {
    struct Caso {
        std::vector<std::string> args;
        const char* mensagem;
    } casos[] = {
        {{"--trimestre", "1", "--formato", "pdf"}, "O formato pdf exige o arquivo de saída (--saida ARQUIVO)."},
        {{"--trimestre", "2", "--formato", "pdf", "--saida", pdf.string()},
         "O diário só foi lançado até a data de 20/03/2024. Modifique a data final até 20/03/2024"},
    };
    for (const Caso& caso : casos) {
        const auto r = cli(argumentos(caso.args));
        EXPECT_EQ(r.status, 1) << r.saida;
        EXPECT_NE(r.saida.find(caso.mensagem), std::string::npos) << r.saida;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

}  // namespace
}  // namespace edumetra::reports::teste
