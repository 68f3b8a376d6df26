#pragma once
// Committing two transactions of two attachments (two database files) as one: both are
// prepared first, then both committed.

#include "platform/db/Connection.h"

namespace edumetra::db {

// Prepares `first` and `second` (phase one) and, when both are prepared, commits them. A
// failure before both are prepared rolls both back and leaves by its Error. Once both are
// prepared only a process that dies between the two commits leaves the second one in limbo
// (gfix -list shows it).
void commitTogether(Transaction& first, Transaction& second);

}  // namespace edumetra::db
