#include "cli/SaidaArquivo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/Arquivos.h"
#include "core/ErroSistema.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"

namespace edumetra::cli {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void falhaGravacao(const std::string& destino, int numero) {
    throw core::ErroUsuario("Não foi possível gravar " + destino + ": " +
                            core::DescricaoErroSistema(numero) + ".");
}

}  // namespace

void gravaSaida(const std::string& caminho, const std::string& conteudo) {
    if (caminho.empty()) {
        errno = 0;
        std::cout << conteudo << std::flush;
        if (!std::cout) falhaGravacao("a saída padrão", errno);
        return;
    }
    const std::string destino = "o arquivo de saída \"" + core::TextoResumido(caminho) + "\"";
    try {
        const auto arquivo = core::caminhoFs(caminho);
        core::gravarSaida(arquivo, conteudo);
    } catch (const fs::filesystem_error& e) {
        falhaGravacao(destino, e.code().value());
    }
}

void gravaSaidas(const std::vector<std::pair<std::string, std::string>>& arquivos) {
    std::vector<std::pair<fs::path, std::string>> destinos;
    destinos.reserve(arquivos.size());
    for (const auto& [caminho, conteudo] : arquivos)
        destinos.emplace_back(core::caminhoFs(caminho), conteudo);
    try {
        core::gravarVariosAtomico(destinos);
    } catch (const fs::filesystem_error& e) {
        // The failure may name the temporary file beside a target (".NAME.tmp-N"): the target is meant.
        std::string nome = e.path1().string();
        for (const auto& [destino, conteudo] : destinos)
            if (e.path1().parent_path() == destino.parent_path() &&
                e.path1().filename().string().rfind("." + destino.filename().string() + ".tmp-",
                                                    0) == 0)
                nome = destino.string();
        falhaGravacao("o arquivo de saída \"" + core::TextoResumido(nome) + "\"", e.code().value());
    }
}

void confirmaSaidaPadrao() {
    errno = 0;
    std::cout.flush();
    const bool falhou = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (falhou) falhaGravacao("a saída padrão", errno);
}

std::vector<std::string> caminhosPorConjunto(const std::string& saida,
                                             const std::vector<std::string>& conjuntos) {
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
        if (base.size() > 4 && base.compare(base.size() - 4, 4, ".csv") == 0)
            base.resize(base.size() - 4);
        if (!base.empty() && base.back() != '-' && base.back() != '_' && base.back() != '.')
            base += '-';
    }
    std::vector<std::string> caminhos;
    caminhos.reserve(conjuntos.size());
    for (const auto& conjunto : conjuntos) caminhos.push_back(base + conjunto + ".csv");
    return caminhos;
}

void validaArquivoDeSaida(const std::string& saida) {
    if (saida.empty()) return;
    std::error_code erro;
    const std::filesystem::path caminho = core::caminhoFs(saida);
    if (std::filesystem::is_directory(caminho, erro))
        throw core::ErroUsuario("O arquivo de saída é uma pasta: " + core::TextoResumido(saida) +
                                ".");
    const std::filesystem::path pasta = caminho.has_parent_path() ? caminho.parent_path() : ".";
    if (!std::filesystem::is_directory(pasta, erro))
        throw core::ErroUsuario(
            "A pasta do arquivo de saída não existe: " + core::TextoResumido(pasta.string()) + ".");
}

}  // namespace edumetra::cli
