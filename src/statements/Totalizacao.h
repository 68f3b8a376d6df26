#pragma once
// Total rows of a lined statement: a formula such as "3+10+20+" names the lines
// (by a key field) whose amounts are combined into the row of another line.

#include <string>
#include <string_view>
#include <vector>

#include "platform/rowset/RowSet.h"

namespace edumetra::statements {

// Sets the amount fields of the first row whose keyField equals keyValue from the lines the
// formula names. Each operand is a line number followed by its operator (+ - * /), which
// applies to it; text after the last operator is ignored. "/" divides every total by the
// operand's sums, and makes all totals 0 when the operand's first amount sums to 0. The
// stored amounts are rounded to two decimals. Nothing is stored when the key row is missing.
void totalizaLinha(rowset::RowSet& cds, std::string_view keyField, int keyValue,
                   std::string_view formula, const std::vector<std::string>& amountFields);

}  // namespace edumetra::statements
