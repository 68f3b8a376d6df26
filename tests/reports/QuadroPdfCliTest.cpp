// "edumetra-cli quadro 1 --formato pdf": the report drawn without a display into a PDF,
// read back with pdftotext and pdfinfo.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/AcertaContasBancarias.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

// Without a display, standard error joined to standard output.
fixtures::ProcessResult cli(const std::vector<std::string>& args) {
    // With the streams joined, an expected empty r.out also shows that nothing went to standard
    // error, and an error text is found whichever stream carried it.
    return fixtures::runCli(args, {.unset = fixtures::displayVariables, .mergeError = true});
}

// Every test gets its own installation, filled in the constructor and closed with fechaBanco()
// before the program runs on its folder. Data that a new test needs has to be stored before that
// call.
class QuadroPdf : public ::testing::Test {
protected:
    QuadroPdf() {
        instalacao.quadroPequeno();
        // Only the second of the three flags is set, which is why the first test looks for NOME
        // CENTRO and requires NOME ESQUERDA to be missing.
        instalacao.assinaturas({{"1", false, true, false}});
        instalacao.fechaBanco();
    }
    std::vector<std::string> argumentos(const std::vector<std::string>& extras) {
        std::vector<std::string> args{"quadro", "1", "--ini", instalacao.pasta().string()};
        args.insert(args.end(), extras.begin(), extras.end());
        return args;
    }

    // Declared before pdf because members are initialised in declaration order and the initialiser
    // of pdf calls instalacao.pasta(); swapping the two would use an object not yet constructed.
    test::Instalacao instalacao;
    std::filesystem::path pdf = instalacao.pasta() / "q1.pdf";
};

TEST_F(QuadroPdf, RelatorioEmDuasPaginasComAssinaturas) {
    const auto r = cli(argumentos(
        {"--trimestre", "1", "--unidade", "1000", "--formato", "pdf", "--saida", pdf.string()}));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");  // the stored signatures, no question

    const auto info = fixtures::pdfInfo(pdf);
    // pdfinfo pads its values with blanks, hence the \s+; the closing newline keeps a count such
    // as 20 from passing as 2.
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+2\\n"))) << info;
    EXPECT_NE(info.find("QUADRO 1 - RECEITAS DE IMPOSTOS"), std::string::npos);

    const auto texto = fixtures::pdfToText(pdf);
    // pdftotext ends each page with a form feed, so the first one closes page 1. p1 is the text
    // before it and p2 everything from it on, which lets the checks below tell on which page a
    // text was printed.
    const auto pagina2 = texto.find('\f');
    ASSERT_NE(pagina2, std::string::npos);
    const std::string p1 = texto.substr(0, pagina2), p2 = texto.substr(pagina2);
    for (const std::string& p : {p1, p2})
        for (const char* esperado :
             {"PREFEITURA MUNICIPAL DE TESTE", "Anexo I", "Receitas de Impostos",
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
    test::Instalacao instalacao;
    instalacao.quadroPequeno();
    instalacao.fechaBanco();
    const auto pdf = instalacao.pasta() / "q1.pdf";
    const auto r = cli({"quadro", "1", "--ini", instalacao.pasta().string(), "--trimestre", "1",
                        "--formato", "pdf", "--saida", pdf.string()});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "Entidade 1 sem assinaturas definidas: o relatório sai sem assinaturas.\n");
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// The command line assigns the missing bank-account codes exactly as the desktop program does
// before its statement list opens: the same Quadro 4 as on a ledger the desktop repaired.
TEST(AcertoDeContas, LinhaDeComandoCalculaOQueODesktopImprime) {
    // Both installations are filled by this one function, so a difference between the two reports
    // points to the step that assigns the codes and not to the data.
    auto prepara = [](test::Instalacao& instalacao) {
        instalacao.quadroPequeno();
        {
            auto tr = instalacao.banco.connection().begin();
            fixtures::insertContaBancaria(
                tr, {.conta = "4000-1", .contaXml = "4000", .dvContaXml = "1"});
            tr.commit();
        }
        // These two entries give contaXml and dvContaXml but no bank-account code; they are the 2
        // that the repair counts below.
        for (const char* valor : {"150.00", "75.25"})
            instalacao.lanca({.balco = "111110200",
                              .debit = valor,
                              .datae = {2024, 2, 10},
                              .fongrupo = "01",
                              .vingrupo = "220",
                              .vincodigo = "000",
                              .contaXml = "4000",
                              .dvContaXml = "1"});
    };
    test::Instalacao desktop, linhaDeComando;
    prepara(desktop);
    prepara(linhaDeComando);
    // The desktop's step (its database preparation).
    EXPECT_EQ(core::AcertaContasPendentes(desktop.banco.connection(), core::kEsperaAcertoSegundos),
              2u);
    desktop.fechaBanco();
    linhaDeComando.fechaBanco();

    auto quadro4 = [](test::Instalacao& instalacao) {
        return cli({"quadro", "4", "--ini", instalacao.pasta().string(), "--trimestre", "1",
                    "--formato", "csv"});
    };
    const auto jaAcertado = quadro4(desktop);
    const auto acertando = quadro4(linhaDeComando);
    ASSERT_EQ(jaAcertado.status, 0) << jaAcertado.out;
    ASSERT_EQ(acertando.status, 0) << acertando.out;
    const std::string aviso =
        "Conta bancária preenchida em 2 lançamentos do diário que não a tinham.\n";
    // rfind with position 0 can match only at the start, so this is a prefix test: the notice
    // comes first, and what follows it must equal the other report byte for byte.
    ASSERT_EQ(acertando.out.rfind(aviso, 0), 0u) << acertando.out;
    EXPECT_EQ(acertando.out.substr(aviso.size()), jaAcertado.out);
    // Two equal reports could both lack the account; this makes sure that the comparison covers a
    // filled-in code.
    EXPECT_NE(jaAcertado.out.find("4000-1"), std::string::npos) << jaAcertado.out;
    // Repaired once: the next run has nothing to say.
    EXPECT_EQ(quadro4(linhaDeComando).out, jaAcertado.out);
}

// The first case leaves out --saida. The second asks for quarter 2, April to June, while the
// ledger ends on 20/03/2024 according to the message, so the period is refused. Status, message
// and the absence of the file are checked after each run.
TEST_F(QuadroPdf, ErrosNaoGravamArquivo) {
    struct Caso {
        std::vector<std::string> args;
        const char* mensagem;
    } casos[] = {
        {{"--trimestre", "1", "--formato", "pdf"},
         "O formato pdf exige o arquivo de saída (--saida ARQUIVO)."},
        {{"--trimestre", "2", "--formato", "pdf", "--saida", pdf.string()},
         "O diário só foi lançado até a data de 20/03/2024. Modifique a data final até 20/03/2024"},
    };
    for (const Caso& caso : casos) {
        const auto r = cli(argumentos(caso.args));
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find(caso.mensagem), std::string::npos) << r.out;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

}  // namespace
}  // namespace edumetra::reports
