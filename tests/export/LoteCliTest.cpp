// "edumetra-cli todos" and "edumetra-cli comparar" on a small installation: the files written,
// the combined PDF's contents page and page numbers (pdftotext, pdfinfo), the workbook's
// cells against the statement's JSON, and the comparison's figures.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>

#include "ArquivoPlanilha.h"
#include "export/PlanilhaQuadros.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::exports {
namespace {

namespace fs = std::filesystem;

// A final line feed adds no empty line, so the program's output can be compared directly with a
// list of paths.
std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) r.push_back(l);
    return r;
}

int paginasPdf(const fs::path& pdf) {
    const auto info = fixtures::pdfInfo(pdf);
    // m holds iterators into info, so info has to be a named string that outlives it. The answer
    // is -1 when there is no page count to read.
    std::smatch m;
    return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
}

std::string paginaPdf(const fs::path& pdf, int pagina) {
    return fixtures::pdfToText(pdf, pagina, pagina);
}

// The values of a field in the statement's JSON, in row order (nothing for null).
std::vector<std::optional<double>> valoresJson(const std::string& json, const std::string& campo) {
    std::vector<std::optional<double>> valores;
    // The closing quote right after the name keeps "ACUMULADO" from also finding "ACUMULADO_ANT".
    // One blank after the colon is expected, and a value in quotes is not matched.
    const std::regex padrao("\"" + campo + "\": (null|-?[0-9.]+)");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), padrao);
         it != std::sregex_iterator(); ++it) {
        const std::string v = (*it)[1];
        valores.push_back(v == "null" ? std::nullopt : std::optional(std::stod(v)));
    }
    return valores;
}

// GoogleTest builds a new fixture for each test, so the installation is set up again every time.
class Lote : public ::testing::Test {
protected:
    // The extra entry of 500000.00 is dated 20 June: it lies outside the first quarter, on which
    // the batch test runs, and gives the comparison test a movement to find.
    Lote() {
        instalacao.quadroPequeno();
        // The second quarter: more tax collected.
        instalacao.lanca({.balco = "621210101",
                          .codre = "11125001",
                          .credi = "500000.00",
                          .datae = {2024, 6, 20}});
        instalacao.fechaBanco();
    }

    // Without a display, as on a server.
    static fixtures::ProcessResult cli(const std::vector<std::string>& args) {
        return fixtures::runCli(args, {.unset = fixtures::displayVariables});
    }
    const fs::path& pasta() const { return instalacao.pasta(); }

    reports::test::Instalacao instalacao;
};

TEST_F(Lote, TodosGravaOsPdfsOPdfUnicoEAPlanilha) {
    const fs::path saida = pasta() / "saida";
    const auto r =
        cli({"todos", "--trimestre", "1", "--ini", pasta().string(), "--saida", saida.string()});
    ASSERT_EQ(r.status, 0) << r.err;

    // Order matters: the workbook is printed first, then the statements in catalogue order, the
    // checks and at last the combined PDF, with no further line.
    std::vector<std::string> esperados{(saida / "quadros.xlsx").string()};
    for (const auto& e : statements::entradasQuadros())
        esperados.push_back((saida / ("quadro-" + e + ".pdf")).string());
    esperados.push_back((saida / "conferencia.pdf").string());
    esperados.push_back((saida / "quadros.pdf").string());
    EXPECT_EQ(linhas(r.out), esperados);

    // Contents: each statement with the page it starts on; page numbers over the whole.
    const fs::path unico = saida / "quadros.pdf";
    const std::string sumario = paginaPdf(unico, 1);
    // The cover names the year, the quarter's dates and the unit (the desktop's batch says the same).
    for (const char* capa : {"Demonstrativos do Ensino - Exercício 2024",
                             "Período: 01/01/2024 +até +31/03/2024", "R\\$ 1\\b"})
        EXPECT_TRUE(std::regex_search(sumario, std::regex(capa))) << capa << "\n" << sumario;
    // The contents take page 1 alone, so the first statement starts on page 2.
    int inicio = 2;
    // Same order as entradasQuadros(), because index i below picks both the title and the PDF.
    const std::vector<std::string> titulos{"QUADRO 1 - RECEITAS DE IMPOSTOS",
                                           "QUADRO 2 - RECEITAS VINCULADAS",
                                           "QUADRO 3 - DESPESAS ORÇAMENTÁRIAS",
                                           "QUADRO 4 - MOVIMENTAÇÃO FINANCEIRA DA EDUCAÇÃO",
                                           "QUADRO 5 - APLICAÇÕES COM RECURSOS DO FUNDEB",
                                           "QUADRO 5.1 - DESPESAS COM RECURSOS DO FUNDEF",
                                           "QUADRO 6 - APLICAÇÕES COM RECURSOS PRÓPRIOS",
                                           "QUADRO 7 - CÁLCULO ESTIMADO DO REPASSE DECENDIAL",
                                           "QUADRO 8 - RESUMO DA APLICAÇÃO EM EDUCAÇÃO"};
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        // The line feed after the number keeps a 2 from being found in 21, and " +" bridges the
        // gap between title and number in the extracted text.
        EXPECT_TRUE(std::regex_search(
            sumario, std::regex(titulos[i] + " +" + std::to_string(inicio) + "\n")))
            << titulos[i] << " na página " << inicio << "\n"
            << sumario;
        // The statement's own PDF gives the next start: two pages starting on 2 put the next
        // statement on 4. This holds only while the combined file adds no pages between
        // statements.
        inicio += paginasPdf(saida / ("quadro-" + statements::entradasQuadros()[i] + ".pdf"));
    }
    // The checks come last, their title counting the findings of each severity.
    EXPECT_TRUE(std::regex_search(
        sumario, std::regex("Conferência - Diário e quadros antes do envio - [^\n]*"
                            "impede o cálculo, [0-9]+ altera valores, [0-9]+ aviso\\. +" +
                            std::to_string(inicio) + "\n")))
        << sumario;
    inicio += paginasPdf(saida / "conferencia.pdf");
    // inicio now stands one past the last page.
    const int total = inicio - 1;
    EXPECT_EQ(paginasPdf(unico), total);
    EXPECT_NE(sumario.find("Página 1 de " + std::to_string(total)), std::string::npos);
    EXPECT_NE(paginaPdf(unico, 2).find("Página 2 de " + std::to_string(total)), std::string::npos);
    EXPECT_NE(paginaPdf(unico, total)
                  .find("Página " + std::to_string(total) + " de " + std::to_string(total)),
              std::string::npos);

    // The workbook: one sheet per statement and the sheet "Conferência"; Quadro 1's amounts are
    // the JSON's.
    const test::PlanilhaLida planilha = test::lePlanilha(saida / "quadros.xlsx");
    EXPECT_EQ(planilha.ordem.size(), 10u);
    EXPECT_EQ(planilha.ordem.back(), "Conferência");
    const auto json =
        cli({"quadro", "1", "--ini", pasta().string(), "--trimestre", "1", "--formato", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto acumulados = valoresJson(json.out, "ACUMULADO");
    // Without this an empty answer would let the loop below pass with nothing compared.
    ASSERT_FALSE(acumulados.empty());
    const test::FolhaLida& q1 = planilha.folhas.at("QUADRO 1");
    for (std::size_t i = 0; i < acumulados.size(); ++i) {
        // Row i of the JSON is expected at row kLinhasCabecalho + 1 + i of the sheet, in column 3.
        // Both count from 0, so that is the fourth column, D.
        const test::CelulaLida* c =
            q1.celula(exports::kLinhasCabecalho + 1 + static_cast<int>(i), 3);
        // A null in the JSON must have no cell at all in the sheet, rather than a 0 or an empty
        // text.
        ASSERT_EQ(c != nullptr, acumulados[i].has_value()) << "linha " << i;
        if (c) {
            EXPECT_EQ(c->tipo, "n");
            // Python's repr() gives digits that read back as the same double, so no tolerance in
            // cents is needed.
            EXPECT_DOUBLE_EQ(std::stod(c->valor), *acumulados[i]) << "linha " << i;
        }
    }
}

TEST_F(Lote, CompararMostraADiferencaDoTrimestreAnterior) {
    // Puts the command in front of the common options, giving "quadro 1 --trimestre 1 --ini ...".
    // The check is an EXPECT because a fatal ASSERT can't be used in a function that returns a
    // value.
    auto json = [&](const std::vector<std::string>& extras) {
        std::vector<std::string> args{"--ini", pasta().string(), "--formato", "json"};
        args.insert(args.begin(), extras.begin(), extras.end());
        const auto r = cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    };
    const auto q1 = valoresJson(json({"quadro", "1", "--trimestre", "1"}), "ACUMULADO");
    const auto q2 = valoresJson(json({"quadro", "1", "--trimestre", "2"}), "ACUMULADO");
    const std::string comparacao = json({"comparar", "1", "--trimestre", "2"});
    const auto anteriores = valoresJson(comparacao, "ACUMULADO_ANT");
    const auto diferencas = valoresJson(comparacao, "ACUMULADO_DIF");
    const auto previstos = valoresJson(comparacao, "ACUMULADO_PREV");
    // Lines are compared by index from here on, which needs the same number of lines in both
    // quarters.
    ASSERT_EQ(q1.size(), q2.size());
    ASSERT_EQ(diferencas.size(), q2.size());
    bool mudou = false;
    for (std::size_t i = 0; i < q2.size(); ++i) {
        // Compares optionals, so a null figure in the first quarter has to be null here too.
        EXPECT_EQ(anteriores[i], q1[i]) << "linha " << i;
        if (!q2[i]) continue;
        ASSERT_TRUE(diferencas[i]) << "linha " << i;
        // Half a cent of slack absorbs the error of subtracting doubles.
        EXPECT_NEAR(*diferencas[i], *q2[i] - *q1[i], 0.005) << "linha " << i;
        // The first quarter's pace carried over two quarters.
        ASSERT_TRUE(previstos[i]) << "linha " << i;
        // Two quarters against one double the figure, and a null one counts as 0: 100 in the first
        // quarter predicts 200.
        EXPECT_NEAR(*previstos[i], 2 * q1[i].value_or(0), 0.005) << "linha " << i;
        mudou |= *diferencas[i] != 0;
    }
    // Two equal quarters would pass the loop as well; the June entry has to show in at least one
    // line.
    EXPECT_TRUE(mudou);
    EXPECT_NE(comparacao.find("\"DESTAQUE\": \"*\""), std::string::npos);

    const fs::path pdf = pasta() / "comparacao.pdf";
    const auto r = cli({"comparar", "1", "--trimestre", "2", "--ini", pasta().string(), "--formato",
                        "pdf", "--saida", pdf.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string texto = paginaPdf(pdf, 1);
    EXPECT_NE(texto.find("Comparação com 01/01/2024 até 31/03/2024"), std::string::npos) << texto;
    for (const char* legenda : {"Anterior", "Movimento", "Previsto", "Destaque"})
        EXPECT_NE(texto.find(legenda), std::string::npos) << legenda;
    EXPECT_NE(texto.find("Página 1 de"), std::string::npos);
}

TEST_F(Lote, ErrosDeUsoDizemOQueFazer) {
    struct Caso {
        std::vector<std::string> args;
        int status;
        std::string mensagem;
    };
    const std::string ini = pasta().string();
    const std::vector<Caso> casos{
        {{"comparar", "1", "--trimestre", "1", "--ini", ini},
         1,
         "Não há o que comparar: a base de dados do exercício 2023"},
        {{"comparar", "9", "--trimestre", "2", "--ini", ini}, 1, "Quadro desconhecido: 9"},
        {{"comparar", "1", "--trimestre", "2", "--ini", ini, "--limite", "vinte"},
         2,
         "Limite de variação inválido"},
        {{"comparar", "1", "--trimestre", "2", "--ini", ini, "--formato", "xlsx"},
         1,
         "exige o arquivo de saída"},
        {{"todos", "--trimestre", "5", "--ini", ini, "--saida", ini}, 1, "Trimestre inválido: 5"},
        {{"todos", "--trimestre", "1", "--ini", ini}, 2, "--saida"},
    };
    for (const auto& c : casos) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.mensagem << "\n" << r.err;
        EXPECT_NE(r.err.find(c.mensagem), std::string::npos) << r.err;
        // Messages belong on the error output alone: a caller who redirects standard output to a
        // file must not find them in it.
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

}  // namespace
}  // namespace edumetra::exports
