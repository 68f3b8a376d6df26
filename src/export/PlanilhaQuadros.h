#pragma once
// Writes computed statements as an XLSX workbook, one sheet per statement, laid out the way
// a person reads it: entity, title, period and unit on top, then each row set of the
// statement under its column captions, amounts as numeric cells, percentages as percent
// cells (also those a statement keeps as Brazilian-formatted text, "1.234,56" and
// "21,87 %"), text as text.

#include <string>
#include <vector>

#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

// Rows at the top of every sheet, before the first caption row.
inline constexpr int kLinhasCabecalho = 5;

// Writes the workbook to `caminho` through a temporary file renamed over it once complete.
// `entidade` is the entity's name for the header. Throws std::runtime_error with a
// Portuguese message when the file cannot be written.
void gravaPlanilha(const std::string& caminho,
                   const std::vector<const statements::ResultadoQuadro*>& quadros,
                   const std::string& entidade);

}  // namespace edumetra::exports
