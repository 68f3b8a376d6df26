#pragma once
// A fresh database of the suite's schema in a temporary folder, opened
// embedded (or an empty one); the folder and everything in it are removed at destruction.

#include <filesystem>
#include <string>
#include <vector>

#include "db/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "support/TempFolder.h"

namespace edumetra::fixtures {

struct TempDatabaseOptions {
    bool logTriggers = false;  // also define the logging triggers (TLOG_CADCLI, ...)
    int ano = 0;               // > 0: lay out an installation, folder/NUVA.INI and
                               // folder/ARQ<ano>/NUVA<ano>.FDB (local mode, '/' paths)
    bool schema = true;        // false: an empty database, for the data-access layer's tests
    schema::Variant variant =
        schema::Variant::Full;  // PartsOnly: only the columns the module names
};

class TempDatabase {
public:
    explicit TempDatabase(TempDatabaseOptions options = {});
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& path() const { return path_; }
    const db::ConnectParams& params() const { return params_; }

    // The connection that created the database; reopened when it was closed.
    db::Connection& connection();
    void close();
    // One statement in a transaction of its own, committed.
    void execute(const std::string& sql, const std::vector<db::Value>& values = {});

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    db::ConnectParams params_;
    db::Connection connection_;
};

}  // namespace edumetra::fixtures
