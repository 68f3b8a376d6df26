#pragma once
// Writes a computed statement as text (for a person), CSV or JSON.
//
// CSV is for spreadsheet programs: UTF-8 with a byte-order mark (so that Windows spreadsheet
// programs read it as UTF-8), ';' separated, a header of field names, amounts always as
// plain numbers with a decimal comma ("1234567,89"; also a text column that holds formatted
// amounts only). A statement with several row sets is one CSV per row set.

#include <ostream>
#include <string>
#include <vector>

#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

// 1234567.891 -> "1.234.567,89"; negative values with a leading '-'.
std::string formataValorBR(double valor);

void escreveTexto(std::ostream& out, const ResultadoQuadro& r);

// A text for a text output (a terminal, a plain file): line breaks and tabs become blanks and
// every other control character (escape sequences included) becomes U+FFFD, so a stored
// text can neither break the layout nor drive the terminal.
std::string textoSemControle(const std::string& texto);
// The byte-order mark every CSV begins with.
inline constexpr const char* kBomUtf8 = "\xEF\xBB\xBF";

// One CSV per row set, in the statement's order: the row set's name and the file's content
// (with the byte-order mark).
struct ArquivoCsv {
    std::string conjunto;
    std::string conteudo;
};
std::vector<ArquivoCsv> arquivosCsv(const ResultadoQuadro& r);

// Every row set in one stream (standard output): the byte-order mark once, then each row
// set's CSV, preceded by a line "[name]" when there are several.
void escreveCsv(std::ostream& out, const ResultadoQuadro& r);
void escreveJson(std::ostream& out, const ResultadoQuadro& r);

// One value as the CSV and the JSON above write it (for other tables written the same way):
// texts quoted or escaped, dates "dd/mm/yyyy", amounts with a decimal comma in CSV. A CSV
// text that a spreadsheet would take for a formula (it begins with '=', '+', '-' or '@' and
// is not a number) is written with a leading apostrophe, which spreadsheets show as text.
std::string valorCsv(const rowset::Cell& c, rowset::FieldType tipo);
std::string valorJson(const rowset::Cell& c, rowset::FieldType tipo);

}  // namespace edumetra::statements
