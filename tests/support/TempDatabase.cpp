#include "support/TempDatabase.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "db/Schema.h"
#include "db/demo/Installation.h"
#include "platform/db/Statement.h"

namespace edumetra::fixtures {

namespace fs = std::filesystem;

namespace {

fs::path databaseFile(const fs::path& folder, int ano) {
    if (ano <= 0) return folder / "TESTE.FDB";
    const fs::path file = demo::databasePath(folder, ano);
    fs::create_directories(file.parent_path());
    demo::writeIni(folder, ano);
    return file;
}

db::Connection createDatabase(const db::ConnectParams& params, TempDatabaseOptions options) {
    if (!options.schema) return db::Connection::create(params);
    return schema::createDatabase(params, options.variant, options.logTriggers);
}

db::ConnectParams embedded(const fs::path& file) {
    db::ConnectParams params;
    params.database = file.string();
    return params;
}

}  // namespace

TempDatabase::TempDatabase(TempDatabaseOptions options)
    : folder_(makeTempFolder()),
      path_(databaseFile(folder_, options.ano)),
      params_(embedded(path_)),
      connection_(createDatabase(params_, options)) {}

TempDatabase::~TempDatabase() {
    try {
        if (connection_.isOpen()) connection_.close();
    } catch (...) {
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

db::Connection& TempDatabase::connection() {
    if (!connection_.isOpen()) connection_ = db::Connection::open(params_);
    return connection_;
}

void TempDatabase::execute(const std::string& sql, const std::vector<db::Value>& values) {
    db::Transaction transaction = connection().begin();
    db::execute(transaction, sql, values);
    transaction.commit();
}

void TempDatabase::close() {
    if (connection_.isOpen()) connection_.close();
}

}  // namespace edumetra::fixtures
