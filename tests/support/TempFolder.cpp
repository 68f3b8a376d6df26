#include "support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace edumetra::fixtures {

namespace fs = std::filesystem;

fs::path makeTempFolder(const std::string& prefix) {
    static std::mt19937_64 engine{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / (prefix + std::to_string(engine() % 1'000'000'000'000ULL));
        if (fs::create_directory(candidate)) return candidate;
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempFolder::TempFolder(const std::string& prefix) : path_(makeTempFolder(prefix)) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeFile(const fs::path& file, const std::string& bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace edumetra::fixtures
