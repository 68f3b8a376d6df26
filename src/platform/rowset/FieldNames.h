#pragma once
// Field-name lookup shared by the row set, its filter and its index: names compare
// case-insensitively (ASCII letters).

#include <string>
#include <string_view>
#include <vector>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset {

bool sameName(std::string_view a, std::string_view b);

// Index of the field named name; -1 when absent.
int findField(const std::vector<FieldDef>& fields, std::string_view name);

// The ';'-separated names of a list, blanks around each removed, empty items skipped.
std::vector<std::string> splitNames(std::string_view list);

}  // namespace edumetra::rowset
