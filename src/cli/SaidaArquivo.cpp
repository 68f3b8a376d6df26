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

std::vector<std::string> caminhosPorConjunto(const std::string& saida, const std::vector<std::string>& conjuntos) {
    const bool terminaEmSeparador = !saida.empty() && (saida.back() == '/' || saida.back() == '\\');
    std::error_code erro;
    const bool pasta = terminaEmSeparador || fs::is_directory(core::caminhoFs(saida), erro);
    std::string base = saida;
    if (pasta) {
        fs::create_directories(core::caminhoFs(saida), erro);
        if (!fs::is_directory(core::caminhoFs(saida)))
            throw core::ErroUsuario("Não foi possível criar a pasta de saída: " + saida);
        if (!terminaEmSeparador) base += '/';
    } else {
        if (base.size() > 4 && base.compare(base.size() - 4, 4, ".csv") == 0) base.resize(base.size() - 4);
        if (!base.empty() && base.back() != '-' && base.back() != '_' && base.back() != '.') base += '-';
    }
    std::vector<std::string> caminhos;
    for (const auto& conjunto : conjuntos) caminhos.push_back(base + conjunto + ".csv");
    return caminhos;
}

}  // namespace edumetra::cli
