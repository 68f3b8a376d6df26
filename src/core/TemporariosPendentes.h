#pragma once
// The temporary files and folders the program is writing right now (the file beside an
// output before it is renamed over it, a publication's private folder). An interruption
// removes them before the process ends, so no ".NAME.tmp-..." or empty work folder is
// left behind.

#include <filesystem>

namespace edumetra::core {

// Records a path being written (a file, or a folder removed with its contents).
void registraTemporario(const std::filesystem::path& caminho);
// The path is no longer temporary (renamed into place or removed by its owner).
void retiraTemporario(const std::filesystem::path& caminho);
// Removes every recorded path, ignoring errors. Safe to call from the thread that handles
// an interruption while others are writing: a path renamed meanwhile is simply not found.
void removeTemporariosPendentes();

// Records the path for the lifetime of the object.
class TemporarioRegistrado {
public:
    explicit TemporarioRegistrado(std::filesystem::path caminho) : caminho_(std::move(caminho)) {
        registraTemporario(caminho_);
    }
    ~TemporarioRegistrado() { retiraTemporario(caminho_); }
    TemporarioRegistrado(const TemporarioRegistrado&) = delete;
    TemporarioRegistrado& operator=(const TemporarioRegistrado&) = delete;

private:
    std::filesystem::path caminho_;
};

}  // namespace edumetra::core
