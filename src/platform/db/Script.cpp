// Connection::executeScript: runs an isql-style script, one transaction per statement.

#include <cctype>

#include "platform/db/AsciiCase.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionImpl.h"
#include "platform/db/FbApi.h"
#include "platform/db/ScriptSplitter.h"

namespace edumetra::db {

namespace {

std::string normalized(std::string_view statement) {
    std::string out;
    for (char c : statement) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += asciiUpper(c);
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// isql commands that have no meaning for a connection already open.
bool isIgnored(std::string_view statement) {
    const std::string s = normalized(statement);
    if (s == "COMMIT" || s == "COMMIT WORK") return true;
    for (const char* prefix : {"SET SQL DIALECT", "SET NAMES", "SET AUTODDL", "SET ECHO",
                               "SET BAIL", "SET WARNINGS", "SET LIST"})
        if (s.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string firstLine(std::string_view statement) {
    return std::string(statement.substr(0, statement.find('\n')));
}

}  // namespace

void Connection::executeScript(std::string_view script) {
    Firebird::IAttachment* attachment = impl_->requireAttachment();
    for (const std::string& statement : splitScript(script)) {
        if (isIgnored(statement)) continue;
        Transaction tx = begin();
        const std::string sql = impl_->sqlText(statement);
        fb::Status status;
        attachment->execute(status.get(), tx.impl().transaction, 0, sql.c_str(), 3, nullptr,
                            nullptr, nullptr, nullptr);
        if (status.failed()) {
            const Error error = fb::toError(status.get());
            throw Error(
                "Falha no comando do script \"" + firstLine(statement) + "\":\n" + error.what(),
                error.gdsCodes(), error.sqlCode());
        }
        tx.commit();
    }
}

}  // namespace edumetra::db
