#pragma once
// Splits an isql-style script into statements.

#include <string>
#include <string_view>
#include <vector>

namespace edumetra::db {

// Statements end with the terminator (";" until "SET TERM x ;" changes it). Comments
// outside statements are dropped; quoted text and comments inside a statement are kept.
// "SET TERM" itself is consumed, not returned. Returned statements are trimmed.
std::vector<std::string> splitScript(std::string_view script);

}  // namespace edumetra::db
