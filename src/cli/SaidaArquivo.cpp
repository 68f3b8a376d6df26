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
    throw core::ErroUsuario("Não foi possível gravar " + destino + ": " + core::DescricaoErroSistema(numero) + ".");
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

void confirmaSaidaPadrao() {
    errno = 0;
    std::cout.flush();
    const bool falhou = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (falhou) falhaGravacao("a saída padrão", errno);
}

}  // namespace edumetra::cli
