#include "core/TemposEspera.h"

#include <charconv>
#include <string>

#include "core/ErroConfiguracao.h"
#include "core/TextoResumido.h"

namespace edumetra::core {

namespace {

constexpr int kMaximo = 3600;

int segundos(const IniFile& nuva, std::string_view secao, std::string_view chave, int padrao) {
    std::string texto = nuva.read(secao, chave);
    const auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string::npos) return padrao;
    texto = texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
    int valor = 0;
    const auto fim = texto.data() + texto.size();
    const auto [resto, erro] = std::from_chars(texto.data(), fim, valor);
    if (erro != std::errc() || resto != fim || valor < 1 || valor > kMaximo)
        throw ErroConfiguracao(
            "O valor \"" + TextoResumido(texto, 20) + "\" da chave " + std::string(chave) +
            " da seção [" + std::string(secao) +
            "] do arquivo NUVA.INI não é válido: informe os segundos de espera, de 1 a " +
            std::to_string(kMaximo) + ".");
    return valor;
}

}  // namespace

int TempoConexao(const IniFile& nuva) {
    return segundos(nuva, "NUVA", "TempoConexao", kTempoConexaoPadrao);
}

int TempoEsperaPublicacao(const IniFile& nuva) {
    return segundos(nuva, "EDUMETRA", "TempoEsperaPublicacao", kTempoEsperaPublicacaoPadrao);
}

}  // namespace edumetra::core
