#pragma once
// A new, empty, uniquely named folder under the system's temporary folder, removed with
// everything in it at destruction; and whole-file reads and writes for tests.

#include <filesystem>
#include <string>

namespace edumetra::fixtures {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "edumetra-test-");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as configuration text, with its closing separator.
    std::string text() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

// A new, empty, uniquely named folder that the caller removes.
std::filesystem::path makeTempFolder(const std::string& prefix = "edumetra-test-");

// Writes `bytes` to `file` as they are, creating its folders.
void writeFile(const std::filesystem::path& file, const std::string& bytes);
// The bytes of `file`; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

}  // namespace edumetra::fixtures
