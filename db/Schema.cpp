#include "db/Schema.h"

#include <string>

namespace edumetra::schema {

namespace embedded {
const std::string& schemaSql();
const std::string& logTriggerSql();
}  // namespace embedded

std::string_view schemaScript()
{
    return embedded::schemaSql();
}

std::string_view logTriggerScript()
{
    return embedded::logTriggerSql();
}

void installLogTriggers(db::Connection& connection)
{
    connection.executeScript(logTriggerScript());
}

db::Connection createDatabase(const db::ConnectParams& params, bool withLogTrigger)
{
    db::Connection connection = db::Connection::create(params);
    connection.executeScript(schemaScript());
    if (withLogTrigger)
        installLogTriggers(connection);
    return connection;
}

}  // namespace edumetra::schema
