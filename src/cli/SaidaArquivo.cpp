#include "cli/SaidaArquivo.h"

#include <filesystem>
#include <iostream>

#include "core/Arquivos.h"
#include "core/ErroUsuario.h"

namespace edumetra::cli {

void gravaSaida(const std::string& caminho, const std::string& conteudo) {
    if (caminho.empty()) {
        std::cout << conteudo << std::flush;
        return;
    }
    try {
        core::gravarAtomico(core::caminhoFs(caminho), conteudo);
    } catch (const std::filesystem::filesystem_error&) {
        throw core::ErroUsuario("Não foi possível gravar o arquivo de saída: " + caminho);
    }
}

}  // namespace edumetra::cli
