#pragma once
// The suite's fiscal-year database as this project creates it: tables,
// generators, procedures SET_CONTEXTO and ADDLOG, indexes, and optionally the
// logging triggers (TLOG_CADCLI and its companions). A second schema keeps only
// the tables and columns the education module names, as any installation of
// the suite has them (no PK_ keys of its own, no HISTORICO, no key triggers):
// the program must work on both.

#include <string_view>

#include "platform/db/Connection.h"

namespace edumetra::schema {

enum class Variant {
    Full,       // schema.sql: this project's database, the demo's default
    PartsOnly,  // schema_partes.sql: only the tables and columns the module names
};

// Creates a new database file at params.database (dialect 3, default character
// set WIN1252), defines every object of the schema and returns the open
// connection. With withLogTrigger the database also logs changes by triggers.
db::Connection createDatabase(const db::ConnectParams& params, bool withLogTrigger = false);

// The same for either schema. The logging triggers belong to the full schema:
// asking for them with PartsOnly throws std::invalid_argument.
db::Connection createDatabase(const db::ConnectParams& params, Variant variant,
                              bool withLogTrigger = false);

// Defines the logging triggers in an existing database of the full schema.
void installLogTriggers(db::Connection& connection);

// The isql-style scripts (statements end with ';', bodies use SET TERM ^).
std::string_view schemaScript();
std::string_view partsOnlySchemaScript();
std::string_view logTriggerScript();

}  // namespace edumetra::schema
