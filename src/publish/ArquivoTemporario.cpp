#include "publish/ArquivoTemporario.h"

#include "core/TemporariosPendentes.h"

#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace edumetra::publish {

namespace {

// Only letters, digits, '.', '-' and '_' in the file name; anything else becomes '_'.
std::string nomeSeguro(const std::string& nome) {
    std::string saida;
    for (char c : nome) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        saida += ok ? c : '_';
    }
    return saida.empty() || saida.front() == '.' ? "_" + saida : saida;
}

}  // namespace

ArquivoTemporario::ArquivoTemporario(const std::string& nomeArquivo) {
    std::error_code erro;
    std::string modelo =
        (std::filesystem::temp_directory_path(erro) / "edumetra-pub-XXXXXX").string();
    if (erro || !mkdtemp(modelo.data()))
        throw std::runtime_error("Não foi possível criar a pasta temporária do PDF.");
    pasta_ = modelo;
    core::registraTemporario(pasta_);
    arquivo_ = pasta_ / nomeSeguro(nomeArquivo);
}

ArquivoTemporario::~ArquivoTemporario() {
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
    core::retiraTemporario(pasta_);
}

}  // namespace edumetra::publish
