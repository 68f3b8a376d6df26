#pragma once
// A private temporary folder (mode 0700, unique name) for one file, removed with everything
// in it when the object goes, also when the work inside fails.

#include <filesystem>
#include <string>

namespace edumetra::publish {

class ArquivoTemporario {
public:
    // Throws std::runtime_error (Portuguese message) when the folder cannot be made.
    explicit ArquivoTemporario(const std::string& nomeArquivo);
    ~ArquivoTemporario();
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;

    const std::filesystem::path& caminho() const { return arquivo_; }

private:
    std::filesystem::path pasta_;
    std::filesystem::path arquivo_;
};

}  // namespace edumetra::publish
