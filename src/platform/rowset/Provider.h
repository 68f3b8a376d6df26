#pragma once
// Filling a row set from a query, and writing its changes back to a table by key.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::rowset {

using QueryParams = std::vector<std::pair<std::string, db::Value>>;

// Runs sql in the transaction with the named parameters (":NAME") and replaces structure
// and rows of rowSet with the result, opened with an empty change log. Field types:
// SMALLINT/INTEGER/BIGINT -> Integer (Double for a column where a value exceeds 32 bits),
// NUMERIC/DECIMAL/FLOAT/DOUBLE -> Double, CHAR/VARCHAR -> Text of the column's character
// length, BLOB SUB_TYPE TEXT -> Text without limit, other blobs -> Blob, DATE and
// TIMESTAMP -> Date (the time of day is dropped), BOOLEAN -> Boolean, TIME -> Text.
// A NOT NULL column gives a required field, except for "PK_" fields and "DB".
// Conventions of the suite: a field "VINCODIGO" has size 4; a parameter "DB" that the
// caller does not give is bound to the row set's current partition (-1 without one).
// On a database error the row set is left as it was.
void openFromQuery(RowSet& rowSet, db::Transaction& transaction, std::string_view sql,
                   const QueryParams& params = {});

// A change that could not be written for a reason of our own (unknown table or key
// column, a row not found by its key).
class ApplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the row set's change log to table in one transaction of its own: deletions,
// modifications and insertions in the order of the log. keyFields (';'-separated; empty:
// the row set's primary-key field) identify a row by their original values in the WHERE
// clause; an UPDATE sets only the changed columns, an INSERT every non-null column except
// a negative (temporary) or null value of the primary-key field, which the database
// assigns: the assigned key is read back into the row. Field names are matched to the
// table's real columns (those of no column, and computed columns, are not written) and
// quoted; every value is a bound parameter. Each UPDATE and DELETE must touch exactly one
// row. Only when every change succeeded is the transaction committed and the change log
// merged; otherwise it is rolled back, the error (db::Error or ApplyError) rethrown, and
// the row set keeps its change log.
void applyUpdates(RowSet& rowSet, db::Connection& connection, std::string_view table,
                  std::string_view keyFields = {});

}  // namespace edumetra::rowset
