#pragma once
// Rewrites ":NAME" parameters to "?" and records where each name occurs.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace edumetra::db {

struct ParsedSql {
    std::string sql;  // with every parameter written as "?"
    std::size_t parameterCount = 0;
    std::map<std::string, std::vector<std::size_t>> names;  // upper-case name -> 0-based positions
};

// Quoted text ('...', "..."), comments ("--", "/* */") and "::" are left alone. DDL is
// passed through untouched (its ":var" are PSQL variables); in EXECUTE BLOCK only the
// header before AS takes parameters.
ParsedSql parseParameters(std::string_view sql);

}  // namespace edumetra::db
