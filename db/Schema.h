#pragma once
// The suite's fiscal-year database as this project creates it: tables,
// generators, procedures SET_CONTEXTO and ADDLOG, indexes, and optionally the
// logging triggers (TLOG_CADCLI and its companions).

#include <string_view>

#include "platform/db/Connection.h"

namespace edumetra::schema {

// Creates a new database file at params.database (dialect 3, default character
// set WIN1252), defines every object of the schema and returns the open
// connection. With withLogTrigger the database also logs changes by triggers.
db::Connection createDatabase(const db::ConnectParams& params, bool withLogTrigger = false);

// Defines the logging triggers in an existing database of this schema.
void installLogTriggers(db::Connection& connection);

// The isql-style scripts (statements end with ';', bodies use SET TERM ^).
std::string_view schemaScript();
std::string_view logTriggerScript();

}  // namespace edumetra::schema
