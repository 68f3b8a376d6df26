#include "core/Sessao.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "core/ErroUsuario.h"

namespace edumetra::core {

namespace {

std::string variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? std::string(valor) : std::string();
}

std::string argumento(int argc, const char* const* argv, int posicao) {
    return argv && posicao < argc && argv[posicao] ? std::string(argv[posicao]) : std::string();
}

// The user's code with every "%20" read as a blank.
std::string comBrancos(std::string_view texto) {
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto.substr(i, 3) == "%20") {
            saida += ' ';
            i += 2;
        } else {
            saida += texto[i];
        }
    }
    return saida;
}

std::string_view semBrancos(std::string_view texto) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front())))
        texto.remove_prefix(1);
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back())))
        texto.remove_suffix(1);
    return texto;
}

}  // namespace

Sessao sessaoDoHost(int argc, const char* const* argv) {
    Sessao sessao;
    sessao.codigo = variavel("NUVA_CODIGO");
    sessao.login = variavel("NUVA_LOGIN");
    sessao.usuario = variavel("NUVA_USUARIO");
    sessao.particao = variavel("NUVA_DB");
    sessao.codigoPermissao = comBrancos(argumento(argc, argv, 2));
    sessao.nomeExibido = argumento(argc, argv, 3);
    return sessao;
}

std::optional<int> particaoDaSessao(const Sessao& sessao) {
    auto texto = semBrancos(sessao.particao);
    if (texto.empty()) return std::nullopt;
    if (texto.front() == '+' && texto.size() > 1 && texto[1] != '-') texto.remove_prefix(1);
    int particao = 0;
    const auto fim = texto.data() + texto.size();
    const auto [resto, erro] = std::from_chars(texto.data(), fim, particao);
    if (texto.empty() || erro != std::errc() || resto != fim)
        throw ErroUsuario("Partição inválida recebida do sistema: " + sessao.particao);
    return particao;
}

}  // namespace edumetra::core
