// Texts that come from the ledger reach a spreadsheet as text, never as a formula, and a
// terminal as printable characters, never as escape sequences.

#include <gtest/gtest.h>

#include <sstream>

#include "export/SaidaCsv.h"
#include "export/TextoExibicao.h"
#include "insight/SaidaDetalhamento.h"

namespace edumetra::insight {
namespace {

using rowset::Cell;
using rowset::FieldType;

// An apostrophe goes before text that starts with '=', '+', '-' or '@' unless the whole of it
// reads as a number: "-2+3" becomes "'-2+3", while "-1.234,00" passes unchanged. An '=' further
// in, as in "PAGAMENTO = FOLHA", changes nothing.
TEST(SaidaSegura, CsvGuardaFormulasComoTextoENumerosComoNumeros) {
    const struct {
        const char* texto;
        const char* csv;
    } casos[] = {
        {"=HYPERLINK(\"http://x\";\"clique\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"clique\"\")\""},
        {"+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-12", "-12"},
        {"+3,5", "+3,5"},
        {"-1.234,00", "-1.234,00"},
        {"PAGAMENTO = FOLHA", "PAGAMENTO = FOLHA"},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(exports::valorCsv(Cell(std::string(caso.texto)), FieldType::Text), caso.csv)
            << caso.texto;
    // A Double cell keeps its minus sign bare, since a spreadsheet has to read it as a number.
    EXPECT_EQ(exports::valorCsv(Cell(-12.5), FieldType::Double), "-12,50");

    Detalhamento d;
    d.lancamentos = {
        {{2024, 1, 2}, 7, "621200000", "-11125001", "=HYPERLINK(\"http://x\")", 0, 10, -10}};
    d.total = -10;
    std::ostringstream csv;
    escreveDetalhamentoCsv(csv, d);
    // Both rules meet in one row: the code -11125001 stays a number, the history gets the
    // apostrophe inside its CSV quotes.
    EXPECT_NE(csv.str().find(";-11125001;\"'=HYPERLINK(\"\"http://x\"\")\";0,00;10,00;-10,00\n"),
              std::string::npos)
        << csv.str();
}

TEST(SaidaSegura, TextoTrocaCaracteresDeControle) {
    // Tab, CR and LF each become one blank, other control characters U+FFFD. The literal is split
    // because \x takes every hex digit that follows, so "\x07E" would swallow the E.
    EXPECT_EQ(exports::textoSemControle("A\x1b[31mB\tC\r\nD\x07"
                                        "E\xC2\x9B"
                                        "F ção"),
              "A\xEF\xBF\xBD[31mB C  D\xEF\xBF\xBD"
              "E\xEF\xBF\xBD"
              "F ção");
    Detalhamento d;
    d.lancamentos = {
        {{2024, 1, 2}, 7, "621200000", "", "PAGO\x1b]0;titulo\x07\nLINHA FALSA", 0, 10, -10}};
    std::ostringstream texto;
    escreveDetalhamentoTexto(texto, d, "QUADRO 1\x1b[2J");
    // The search covers the whole output, so the title is checked along with the row.
    EXPECT_EQ(texto.str().find('\x1b'), std::string::npos) << texto.str();
    EXPECT_EQ(texto.str().find('\x07'), std::string::npos) << texto.str();
    EXPECT_EQ(texto.str().find("\nLINHA FALSA"), std::string::npos) << texto.str();
}

}  // namespace
}  // namespace edumetra::insight
