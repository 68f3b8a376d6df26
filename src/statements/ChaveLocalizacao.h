#pragma once
// Key values for locating a statement row by ledger codes.

#include <string>
#include <string_view>

#include "platform/rowset/Cell.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::statements {

// The ledger value as a key of the row set's text field. A value longer than the field would
// be stored cut, and two different ledger codes ("001", "0011") would then share one row and
// one amount: such a value is refused (std::runtime_error naming the field and the value)
// rather than cut.
rowset::Cell chaveInteira(const rowset::RowSet& cds, std::string_view campo,
                          const std::string& valor);

}  // namespace edumetra::statements
