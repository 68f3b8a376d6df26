#pragma once
// The columns of a database table as the catalog names them, for writing row sets back.

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"

namespace edumetra::rowset {

struct TableColumns {
    std::string table;                 // the table's name in the catalog
    std::vector<std::string> columns;  // columns that take values (computed ones left out)
};

// Looks the table up by its name in upper case, then as given. Throws ApplyError when
// the table does not exist.
TableColumns readTableColumns(db::Transaction& transaction, std::string_view table);

// The identifier in double quotes, inner quotes doubled.
std::string quoteIdentifier(std::string_view name);

}  // namespace edumetra::rowset
