#pragma once
// Recursive-descent parser of the row set's filter language:
//
//   expression := term { OR term }
//   term       := factor { AND factor }
//   factor     := NOT factor | '(' expression ')' | condition
//   condition  := field ( op constant | [NOT] LIKE constant
//                       | [NOT] IN '(' constant { ',' constant } ')' | IS [NOT] NULL )
//   op         := = | <> | < | > | <= | >=
//   constant   := 'text' | number | TRUE | FALSE
//
// Keywords and field names are case-insensitive; a field name may stand in brackets.

#include <string_view>
#include <vector>

#include "platform/rowset/Cell.h"
#include "platform/rowset/FilterNodes.h"

namespace edumetra::rowset::filter {

// The tree of the expression over the given fields; null for a blank expression.
// Throws FilterError naming the 1-based character position of the fault.
NodePtr parse(std::string_view expression, const std::vector<FieldDef>& fields);

}  // namespace edumetra::rowset::filter
