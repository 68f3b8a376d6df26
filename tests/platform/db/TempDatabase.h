/*
 * Creates an empty database file in a unique folder when the object is built, and removes the
 * folder with all its contents when it is destroyed. A test works on the connection made at
 * creation and can open further ones to the same file, which it must drop before this object goes.
 */
#pragma once
// A fresh embedded database in its own temporary folder, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/Connection.h"

namespace edumetra::db::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "edumetra-db-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so the string must be writable.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class TempDatabase {
public:
    TempDatabase() : file_((folder_.path() / "test.fdb").string()) {
        ConnectParams params;
        params.database = file_;
        connection_ = std::make_unique<Connection>(Connection::create(params));
    }
    Connection& connection() { return *connection_; }
    const std::string& file() const { return file_; }
    Connection openAnother() const {
        ConnectParams params;
        params.database = file_;
        return Connection::open(params);
    }

private:
    // Declared first, so the folder exists before the path is built and outlives the connection.
    TempFolder folder_;
    std::string file_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace edumetra::db::test
