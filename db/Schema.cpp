#include "db/Schema.h"

#include <stdexcept>
#include <string>

namespace edumetra::schema {

namespace embedded {
const std::string& schemaSql();
const std::string& partsSchemaSql();
const std::string& logTriggerSql();
}  // namespace embedded

std::string_view schemaScript() { return embedded::schemaSql(); }

std::string_view partsOnlySchemaScript() { return embedded::partsSchemaSql(); }

std::string_view logTriggerScript() { return embedded::logTriggerSql(); }

void installLogTriggers(db::Connection& connection) {
    connection.executeScript(logTriggerScript());
}

db::Connection createDatabase(const db::ConnectParams& params, bool withLogTrigger) {
    return createDatabase(params, Variant::Full, withLogTrigger);
}

db::Connection createDatabase(const db::ConnectParams& params, Variant variant,
                              bool withLogTrigger) {
    if (variant == Variant::PartsOnly && withLogTrigger)
        throw std::invalid_argument("Os triggers de log pertencem ao esquema completo da base.");
    db::Connection connection = db::Connection::create(params);
    connection.executeScript(variant == Variant::Full ? schemaScript() : partsOnlySchemaScript());
    if (withLogTrigger) installLogTriggers(connection);
    return connection;
}

}  // namespace edumetra::schema
