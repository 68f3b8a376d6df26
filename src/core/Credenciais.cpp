#include "core/Credenciais.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "core/Arquivos.h"
#include "core/Configuracao.h"
#include "core/ErroConfiguracao.h"
#include "core/TemposEspera.h"

namespace edumetra::core {

namespace fs = std::filesystem;

namespace {

std::string_view aparar(std::string_view s) {
    const auto inicio = s.find_first_not_of(" \t\r");
    if (inicio == std::string_view::npos) return {};
    return s.substr(inicio, s.find_last_not_of(" \t\r") - inicio + 1);
}

std::string minusculo(std::string_view s) {
    std::string saida(s);
    for (auto& c : saida) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return saida;
}

std::string nomeParaMensagem(const fs::path& arquivo) {
    const auto u8 = arquivo.u8string();
    return std::string(u8.begin(), u8.end());
}

void exigirSoDono(const fs::path& arquivo) {
#ifndef _WIN32
    const auto permissoes = fs::status(arquivo).permissions();
    const auto leitura = fs::perms::group_read | fs::perms::others_read;
    if ((permissoes & leitura) != fs::perms::none)
        throw ErroConfiguracao("O arquivo de credenciais \"" + nomeParaMensagem(arquivo) +
                               "\" pode ser lido por outros usuários. Restrinja a leitura ao "
                               "dono do arquivo (por exemplo: chmod 600) e tente novamente.");
    // Whoever may write the file chooses the login every connection of the program uses.
    const auto escrita = fs::perms::group_write | fs::perms::others_write;
    if ((permissoes & escrita) != fs::perms::none)
        throw ErroConfiguracao("O arquivo de credenciais \"" + nomeParaMensagem(arquivo) +
                               "\" pode ser alterado por outros usuários. Restrinja a gravação ao "
                               "dono do arquivo (por exemplo: chmod 600) e tente novamente.");
#else
    (void)arquivo;  // access is governed by the folder's access lists on Windows
#endif
}

Credenciais lerArquivo(const fs::path& arquivo) {
    exigirSoDono(arquivo);
    if (!fs::is_regular_file(arquivo))  // a pipe would block the program, a folder fail mid-read
        throw ErroConfiguracao("O arquivo de credenciais \"" + nomeParaMensagem(arquivo) +
                               "\" não é um arquivo comum.");
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada)
        throw ErroConfiguracao("Não foi possível ler o arquivo de credenciais \"" +
                               nomeParaMensagem(arquivo) + "\".");
    Credenciais credenciais;
    std::string linha;
    for (int numero = 1; std::getline(entrada, linha); ++numero) {
        const auto texto = aparar(linha);
        if (texto.empty() || texto.front() == '#') continue;
        const auto igual = texto.find('=');
        const auto chave = igual == std::string_view::npos
                               ? std::string()
                               : minusculo(aparar(texto.substr(0, igual)));
        if (chave != "usuario" && chave != "senha")
            throw ErroConfiguracao(
                "Linha " + std::to_string(numero) + " inválida no arquivo de credenciais \"" +
                nomeParaMensagem(arquivo) + "\": use \"usuario=\" e \"senha=\".");
        (chave == "usuario" ? credenciais.usuario : credenciais.senha) =
            std::string(aparar(texto.substr(igual + 1)));
    }
    return credenciais;
}

}  // namespace

Credenciais LerCredenciais(const Ambiente& ambiente) {
    if (!ambiente.iscUser.empty()) return {ambiente.iscUser, ambiente.iscPassword};
    const auto arquivo = localizarArquivo(caminhoFs(ambiente.pastaBase()), kArquivoCredenciais);
    std::error_code erro;
    if (!fs::exists(arquivo, erro)) return {};
    return lerArquivo(arquivo);
}

db::ConnectParams ParametrosConexao(const std::string& caminhoBanco, const Ambiente& ambiente) {
    auto credenciais = LerCredenciais(ambiente);
    db::ConnectParams parametros;
    parametros.database = caminhoBanco;
    parametros.user = std::move(credenciais.usuario);
    parametros.password = std::move(credenciais.senha);
    parametros.charset = "WIN1252";
    parametros.connectTimeout = TempoConexao(LerConfiguracao(ambiente));
    return parametros;
}

}  // namespace edumetra::core
