#include "core/Arquivos.h"
#include "core/ArquivosLidos.h"
#include "core/PontoDeTeste.h"
#include "core/TemporariosPendentes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace edumetra::core {

namespace fs = std::filesystem;

namespace {

bool mesmoNomeSemCaixa(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

// A fresh name beside the target: ".NAME.tmp-XXXXXXXX".
fs::path nomeTemporario(const fs::path& alvo) {
    static thread_local std::mt19937_64 gerador{std::random_device{}()};
    const auto sufixo = std::to_string(gerador() % 100000000ULL);
    auto nome = alvo.filename();
    nome = fs::path(".") += nome;
    nome += ".tmp-" + sufixo;
    return alvo.parent_path() / nome;
}

#ifndef _WIN32
void escreverTudo(int fd, std::string_view bytes, const fs::path& arquivo) {
    while (!bytes.empty()) {
        const auto n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fs::filesystem_error("write", arquivo,
                                       std::error_code(errno, std::generic_category()));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void gravarTemporario(const fs::path& temporario, std::string_view bytes, fs::perms permissoes) {
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw fs::filesystem_error("open", temporario,
                                   std::error_code(errno, std::generic_category()));
    try {
        escreverTudo(fd, bytes, temporario);
        if (::fchmod(fd, static_cast<mode_t>(permissoes)) != 0 || ::fsync(fd) != 0)
            throw fs::filesystem_error("fsync", temporario,
                                       std::error_code(errno, std::generic_category()));
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throw fs::filesystem_error("close", temporario,
                                   std::error_code(errno, std::generic_category()));
}
#else
void gravarTemporario(const fs::path& temporario, std::string_view bytes, fs::perms) {
    std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
    saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    saida.flush();
    if (!saida)
        throw fs::filesystem_error("write", temporario, std::make_error_code(std::errc::io_error));
}
#endif

// A device or pipe (/dev/null, /dev/stdout, a FIFO) is written in place: renaming a file over
// it would replace it.
bool gravarNoDispositivo(const fs::path& caminho, std::string_view bytes) {
    std::error_code erro;
    const auto estado = fs::status(caminho, erro);
    if (erro || !fs::exists(estado) || fs::is_regular_file(estado) || fs::is_directory(estado))
        return false;
#ifndef _WIN32
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throw fs::filesystem_error("open", caminho,
                                   std::error_code(errno, std::generic_category()));
    try {
        escreverTudo(fd, bytes, caminho);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throw fs::filesystem_error("close", caminho,
                                   std::error_code(errno, std::generic_category()));
#else
    std::ofstream saida(caminho, std::ios::binary);
    saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    saida.flush();
    if (!saida)
        throw fs::filesystem_error("write", caminho, std::make_error_code(std::errc::io_error));
#endif
    return true;
}

}  // namespace

fs::perms permissoesNovoArquivo() {
    const auto leituraEscrita = fs::perms::owner_read | fs::perms::owner_write |
                                fs::perms::group_read | fs::perms::group_write |
                                fs::perms::others_read | fs::perms::others_write;
#ifndef _WIN32
    // Read without changing it: umask(2) would set it process-wide for a moment, while the
    // database engine's threads may be creating files.
    std::ifstream estado("/proc/self/status");
    std::string linha;
    while (std::getline(estado, linha)) {
        if (linha.rfind("Umask:", 0) != 0) continue;
        const auto mascara = static_cast<fs::perms>(std::stoul(linha.substr(6), nullptr, 8));
        return leituraEscrita & ~mascara;
    }
    return leituraEscrita & ~(fs::perms::group_write | fs::perms::others_write);  // the usual 022
#else
    return leituraEscrita;
#endif
}

void gravarSaida(const fs::path& arquivo, std::string_view bytes) {
    recusaSaidaSobreArquivoLido(arquivo);
    if (!gravarNoDispositivo(arquivo, bytes)) gravarAtomico(arquivo, bytes);
}

fs::path caminhoFs(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

fs::path localizarArquivo(const fs::path& pasta, std::string_view nome) {
    auto exato = pasta / caminhoFs(nome);
    std::error_code erro;
    if (fs::exists(exato, erro)) return exato;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        const auto u8 = it->path().filename().u8string();
        if (mesmoNomeSemCaixa(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()),
                              nome))
            return it->path();
    }
    return exato;
}

fs::path destinoDoLink(const fs::path& arquivo) {
    fs::path destino = arquivo;
    std::error_code erro;
    for (int nivel = 0; nivel < 16 && fs::is_symlink(destino, erro); ++nivel) {
        const auto alvo = fs::read_symlink(destino, erro);
        if (erro) break;
        destino = alvo.is_absolute() ? alvo : destino.parent_path() / alvo;
    }
    return destino;
}

void gravarAtomico(const fs::path& arquivo, std::string_view bytes) {
    std::error_code erro;
    auto permissoes = fs::status(arquivo, erro).permissions();
    if (erro || permissoes == fs::perms::unknown) permissoes = permissoesNovoArquivo();
    const auto temporario = nomeTemporario(arquivo);
    const TemporarioRegistrado pendente(temporario);
    try {
        gravarTemporario(temporario, bytes, permissoes);
        pontoDeTeste("saida-antes-de-renomear");
        fs::rename(temporario, arquivo);
    } catch (...) {
        fs::remove(temporario, erro);
        throw;
    }
}

void gravarVariosAtomico(const std::vector<std::pair<fs::path, std::string>>& arquivos) {
    std::vector<fs::path> temporarios;
    std::vector<std::unique_ptr<TemporarioRegistrado>> pendentes;
    const auto removeTemporarios = [&temporarios] {
        std::error_code ignorado;
        for (const auto& t : temporarios) fs::remove(t, ignorado);
    };
    // A folder in a file's place would fail the renames half-way, and a file the run reads is
    // never an output: both refused before anything is written.
    for (const auto& [arquivo, bytes] : arquivos) {
        recusaSaidaSobreArquivoLido(arquivo);
        std::error_code erro;
        if (fs::is_directory(arquivo, erro))
            throw fs::filesystem_error("rename", arquivo,
                                       std::make_error_code(std::errc::is_a_directory));
    }
    try {
        for (const auto& [arquivo, bytes] : arquivos) {
            std::error_code erro;
            auto permissoes = fs::status(arquivo, erro).permissions();
            if (erro || permissoes == fs::perms::unknown) permissoes = permissoesNovoArquivo();
            temporarios.push_back(nomeTemporario(arquivo));
            pendentes.push_back(std::make_unique<TemporarioRegistrado>(temporarios.back()));
            gravarTemporario(temporarios.back(), bytes, permissoes);
        }
        for (std::size_t i = 0; i < arquivos.size(); ++i)
            fs::rename(temporarios[i], arquivos[i].first);
    } catch (...) {
        removeTemporarios();
        throw;
    }
}

bool copiarSemSobrescrever(const fs::path& origem, const fs::path& destino) {
    std::error_code erro;
    if (fs::exists(destino, erro) || !fs::is_regular_file(origem, erro)) return false;
    const auto temporario = nomeTemporario(destino);
    const TemporarioRegistrado pendente(temporario);
    if (!fs::copy_file(origem, temporario, fs::copy_options::none, erro)) {
        fs::remove(temporario, erro);
        return false;
    }
    // A hard link fails when the destination exists, so a copy made meanwhile by
    // another session is never replaced.
    fs::create_hard_link(temporario, destino, erro);
    if (erro && erro != std::errc::file_exists)
        fs::copy_file(temporario, destino, fs::copy_options::none, erro);  // no hard links here
    std::error_code ignorado;
    fs::remove(temporario, ignorado);
    return !erro;
}

}  // namespace edumetra::core
