#include "audit/PlataformaLog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <unistd.h>

#include "audit/Texto.h"
#include "core/Configuracao.h"
#include "core/funcoes.h"

namespace edumetra::audit {

namespace {

std::string caminhoDoExecutavel() {
    std::error_code erro;
    const auto caminho = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::string() : caminho.string();
}

std::string nomeDoHost() {
    char nome[256] = {};
    if (gethostname(nome, sizeof nome - 1) != 0) return {};
    return nome;
}

// The dotted text of the last IPv4 address that name resolution gives for the host.
std::string ultimoEnderecoIpv4(const std::string& host) {
    if (host.empty()) return {};
    addrinfo dica{};
    dica.ai_family = AF_INET;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &dica, &lista) != 0) return {};
    std::string ultimo;
    for (addrinfo* a = lista; a; a = a->ai_next) {
        char texto[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, texto, sizeof texto)) ultimo = texto;
    }
    freeaddrinfo(lista);
    return ultimo;
}

std::string loginDoSistema() {
    char nome[256] = {};
    if (getlogin_r(nome, sizeof nome) == 0 && nome[0]) return nome;
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
    return {};
}

std::string tipoConexao(const core::Ambiente& ambiente) {
    try {
        return core::LerConfiguracao(ambiente).read("NUVA", "Tipo", "TERMINAL");
    } catch (const std::exception&) {
        return "TERMINAL";
    }
}

}  // namespace

std::string sessaoWeb(const std::string& caminhoPrograma, const std::string& nomePrograma) {
    const bool dll = maiusculas(nomePrograma).find(".DLL") != std::string::npos;
    const bool rede = caminhoPrograma.find("\\\\") != std::string::npos;
    return dll || rede ? "S" : "N";
}

std::string textoComputador(const std::string& nome, const std::string& endereco) {
    if (!nome.empty() && !endereco.empty()) return nome + " (" + endereco + ")";
    return nome.empty() ? endereco : nome;
}

std::string usuarioSistema(const std::string& nome) {
    return nome.empty() || nome.size() > 19 ? "Unknown" : nome;
}

DadosPlataforma dadosPlataforma(const core::Ambiente& ambiente) {
    DadosPlataforma dados;
    dados.caminhoPrograma = caminhoDoExecutavel();
    dados.nomePrograma = std::filesystem::path(dados.caminhoPrograma).filename().string();
    dados.versao = core::VersaoExe();
    const std::string host = nomeDoHost();
    dados.computador = textoComputador(host, ultimoEnderecoIpv4(host));
    dados.tipoConexao = tipoConexao(ambiente);
    dados.usuarioSO = usuarioSistema(loginDoSistema());
    return dados;
}

}  // namespace edumetra::audit
