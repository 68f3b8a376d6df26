#pragma once
// Read-committed transactions whose waits for locked rows are bounded.

#include "platform/db/Connection.h"

namespace edumetra::db {

// As Connection::begin(Isolation::ReadCommitted), but a statement that waits for a row another
// transaction holds gives up after `seconds` (an Error carrying isc_lock_timeout or, once the
// other commits, isc_update_conflict) instead of waiting for ever.
Transaction beginWithLockTimeout(Connection& connection, int seconds);

}  // namespace edumetra::db
