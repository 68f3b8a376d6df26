#pragma once
// Read-committed transactions whose waits for locked rows are bounded.

#include <string_view>

#include "platform/db/Connection.h"

namespace edumetra::db {

// As Connection::begin(Isolation::ReadCommitted), but a statement that waits for a row another
// transaction holds gives up after `seconds` (an Error carrying isc_lock_timeout or, once the
// other commits, isc_update_conflict) instead of waiting for ever.
Transaction beginWithLockTimeout(Connection& connection, int seconds);

// A read-only snapshot transaction that reserves `table` for protected read: while it lasts
// no other transaction can write the table, and it begins only once none has uncommitted
// changes there. Waits at most `seconds` for them (then an Error carrying isc_lock_timeout).
Transaction beginProtectedRead(Connection& connection, std::string_view table, int seconds);

}  // namespace edumetra::db
