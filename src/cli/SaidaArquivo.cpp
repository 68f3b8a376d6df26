#include "cli/SaidaArquivo.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/Arquivos.h"
#include "core/ErroUsuario.h"

namespace edumetra::cli {

namespace fs = std::filesystem;

namespace {

// A device or pipe (/dev/null, /dev/stdout, a FIFO) is written in place: renaming a file over
// it would replace it.
bool gravaNoDispositivo(const fs::path& caminho, const std::string& conteudo) {
    std::error_code erro;
    const auto estado = fs::status(caminho, erro);
    if (erro || !fs::exists(estado) || fs::is_regular_file(estado) || fs::is_directory(estado))
        return false;
    std::ofstream saida(caminho, std::ios::binary);
    saida << conteudo << std::flush;
    if (!saida) throw std::filesystem::filesystem_error("gravação", caminho, std::error_code());
    return true;
}

}  // namespace

void gravaSaida(const std::string& caminho, const std::string& conteudo) {
    if (caminho.empty()) {
        std::cout << conteudo << std::flush;
        return;
    }
    try {
        const auto arquivo = core::caminhoFs(caminho);
        if (!gravaNoDispositivo(arquivo, conteudo)) core::gravarAtomico(arquivo, conteudo);
    } catch (const std::filesystem::filesystem_error&) {
        throw core::ErroUsuario("Não foi possível gravar o arquivo de saída: " + caminho);
    }
}

}  // namespace edumetra::cli
