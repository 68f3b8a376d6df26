#pragma once
// Writes a computed statement as CSV, for spreadsheet programs: UTF-8 with a byte-order mark
// (so that Windows spreadsheet programs read it as UTF-8), ';' separated, a header of field
// names, amounts always as plain numbers with a decimal comma ("1234567,89"; also a text
// column that holds formatted amounts only). A statement with several row sets is one CSV
// per row set.

#include <ostream>
#include <string>
#include <vector>

#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

// The byte-order mark every CSV begins with.
inline constexpr const char* kBomUtf8 = "\xEF\xBB\xBF";

// One CSV per row set, in the statement's order: the row set's name and the file's content
// (with the byte-order mark).
struct ArquivoCsv {
    std::string conjunto;
    std::string conteudo;
};
std::vector<ArquivoCsv> arquivosCsv(const statements::ResultadoQuadro& r);

// Every row set in one stream (standard output): the byte-order mark once, then each row
// set's CSV, preceded by a line "[name]" when there are several.
void escreveCsv(std::ostream& out, const statements::ResultadoQuadro& r);

// One value as the CSV above writes it (for other tables written the same way): texts
// quoted when they hold a separator, a quote or a line break, dates "dd/mm/yyyy", amounts
// with a decimal comma. A text that a spreadsheet would take for a formula (it begins with
// '=', '+', '-' or '@' and is not a number) is written with a leading apostrophe, which
// spreadsheets show as text.
std::string valorCsv(const rowset::Cell& c, rowset::FieldType tipo);

}  // namespace edumetra::exports
