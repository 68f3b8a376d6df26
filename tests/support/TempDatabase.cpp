#include "support/TempDatabase.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "db/Schema.h"
#include "db/demo/Installation.h"

namespace edumetra::fixtures {

namespace fs = std::filesystem;

fs::path makeTempFolder(const std::string& prefix)
{
    static std::mt19937_64 engine{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / (prefix + std::to_string(engine() % 1'000'000'000'000ULL));
        if (fs::create_directory(candidate))
            return candidate;
    }
    throw std::runtime_error("could not create a temporary folder");
}

namespace {

fs::path databaseFile(const fs::path& folder, int ano)
{
    if (ano <= 0)
        return folder / "TESTE.FDB";
    const fs::path file = demo::databasePath(folder, ano);
    fs::create_directories(file.parent_path());
    demo::writeIni(folder, ano);
    return file;
}

db::ConnectParams embedded(const fs::path& file)
{
    db::ConnectParams params;
    params.database = file.string();
    return params;
}

}  // namespace

TempDatabase::TempDatabase(TempDatabaseOptions options)
    : folder_(makeTempFolder()),
      path_(databaseFile(folder_, options.ano)),
      params_(embedded(path_)),
      connection_(schema::createDatabase(params_, options.logTriggers))
{
}

TempDatabase::~TempDatabase()
{
    try {
        if (connection_.isOpen())
            connection_.close();
    } catch (...) {
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

db::Connection& TempDatabase::connection()
{
    if (!connection_.isOpen())
        connection_ = db::Connection::open(params_);
    return connection_;
}

void TempDatabase::close()
{
    if (connection_.isOpen())
        connection_.close();
}

}  // namespace edumetra::fixtures
