#pragma once
// An INI file read and written the way the Windows profile functions treat it:
// section and key names without regard to letter case, values trimmed of the
// blanks around them, the first of repeated keys wins, lines before the first
// section and lines without "=" ignored.
//
// The file is kept as its original lines of bytes. Writing a key changes only
// that key's line (or adds one line, or a section at the end), so comments,
// blank lines, order, other sections and line endings stay byte for byte.
//
// Encoding: a file that holds valid UTF-8 beyond plain ASCII (or starts with the
// UTF-8 mark) is UTF-8; any other file, a plain ASCII one included, is
// Windows-1252, the code page the suite's Windows programs read and write.
// Texts in and out of this class are always UTF-8.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace edumetra::core {

class IniFile {
public:
    enum class Codificacao { Utf8, Win1252 };

    // Larger files are refused by load.
    static constexpr std::uintmax_t kTamanhoMaximo = 1024 * 1024;

    // Reads the file; a missing file reads as empty (every key takes its default).
    // Throws std::filesystem::filesystem_error when an existing file cannot be read, and
    // ErroConfiguracao when it is not a regular file or is larger than kTamanhoMaximo.
    static IniFile load(const std::filesystem::path& arquivo);
    // An empty file from bytes already read (used by load and by tests).
    static IniFile fromBytes(const std::filesystem::path& arquivo, const std::string& bytes);

    std::string read(std::string_view secao, std::string_view chave,
                     std::string_view padrao = {}) const;
    std::optional<std::string> find(std::string_view secao, std::string_view chave) const;

    // Sets the key's value (in memory; save() writes the file). Throws
    // std::invalid_argument (Portuguese message) for names or values that cannot be
    // written to an INI line: line breaks, "=" in a key, "]" in a section name.
    void write(std::string_view secao, std::string_view chave, std::string_view valor);
    // Writes the file atomically (temporary file in the same folder, then rename).
    void save() const;

    std::string bytes() const;  // the file's contents as they would be saved
    const std::filesystem::path& path() const { return arquivo_; }
    Codificacao codificacao() const { return codificacao_; }

private:
    struct Linha {
        std::string texto;  // the line's bytes in the file's encoding, without line end
        std::string fim;    // "\r\n", "\n", "\r" or "" (last line without end)
    };

    std::optional<std::size_t> linhaDaChave(std::string_view secao, std::string_view chave) const;
    std::optional<std::size_t> ultimaLinhaDaSecao(std::string_view secao) const;
    std::string paraArquivo(std::string_view utf8) const;
    std::string doArquivo(std::string_view bytes) const;
    void inserir(std::size_t posicao, std::string bytes);

    std::filesystem::path arquivo_;
    std::vector<Linha> linhas_;
    Codificacao codificacao_ = Codificacao::Win1252;
    std::string fimPadrao_ = "\r\n";
};

}  // namespace edumetra::core
