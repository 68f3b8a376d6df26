#pragma once
// Fills a database of the Parts-only schema from one of the full schema that
// holds the same installation: every table of the target receives the rows of
// the source's table of that name, read through the target's own columns only.

#include "platform/db/Connection.h"

namespace edumetra::demo {

// Copies every user table of `target` from `source`; returns the rows written.
// Table and column names come from the target's metadata and are quoted.
long copyIntoPartsOnly(db::Connection& source, db::Connection& target);

}  // namespace edumetra::demo
