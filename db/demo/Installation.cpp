#include "db/demo/Installation.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace edumetra::demo {

std::filesystem::path iniPath(const std::filesystem::path& dir) { return dir / "NUVA.INI"; }

std::filesystem::path databasePath(const std::filesystem::path& dir, int ano) {
    const std::string y = std::to_string(ano);
    return dir / ("ARQ" + y) / ("NUVA" + y + ".FDB");
}

void writeIni(const std::filesystem::path& dir, int ano, const std::filesystem::path& pastaFinal) {
    namespace fs = std::filesystem;
    std::string base =
        fs::absolute(pastaFinal.empty() ? dir : pastaFinal).lexically_normal().generic_string();
    if (base.empty() || base.back() != '/') base += '/';
    std::ofstream ini(iniPath(dir), std::ios::binary);
    // Before the first byte: the file is never readable by others, not even for a moment.
    std::error_code erro;
    fs::permissions(iniPath(dir), fs::perms::owner_read | fs::perms::owner_write, erro);
    ini << "[NUVA]\r\n"
        << "Ano=" << ano << "\r\n"
        << "Servidor=\r\n"
        << "SO_Servidor=LINUX\r\n"
        << "Caminho_Base_Dados=" << base << "\r\n"
        << "Diretorio_Servidor=\r\n"
        << "TERMINAL_SERVICES=N\r\n"
        << "Tipo=TERMINAL\r\n"
        << "\r\n"
        << "[EDUMETRA]\r\n"
        << "QUADRO2=O\r\n";
    if (!ini.flush())
        throw std::runtime_error("Não foi possível gravar o arquivo de configuração " +
                                 iniPath(dir).string() + ".");
}

}  // namespace edumetra::demo
