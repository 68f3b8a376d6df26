#include "core/Configuracao.h"

#include <cctype>
#include <charconv>

#include "core/Arquivos.h"
#include "core/DiretorioIni.h"
#include "core/ErroConfiguracao.h"

namespace edumetra::core {

namespace {

constexpr std::string_view kSecao = "NUVA";

// The shared data folder is a path of this machine (a network share it mounts), so it takes
// this machine's separator whatever the database server runs on.
#ifdef _WIN32
constexpr char kSeparadorDaEstacao = '\\';
#else
constexpr char kSeparadorDaEstacao = '/';
#endif

std::string maiusculo(std::string_view s) {
    std::string saida(s);
    for (auto& c : saida) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return saida;
}

int anoNumerico(const std::string& ano) {
    int valor = 0;
    const auto fim = ano.data() + ano.size();
    const auto [resto, erro] = std::from_chars(ano.data(), fim, valor);
    if (ano.empty() || erro != std::errc() || resto != fim)
        throw ErroConfiguracao("O ano \"" + ano +
                               "\" da seção [NUVA] do arquivo NUVA.INI "
                               "não é um número válido.");
    return valor;
}

std::string anoMenosUm(const std::string& ano) { return std::to_string(anoNumerico(ano) - 1); }

char separador(const IniFile& nuva, bool modoServidor) {
    if (nuva.read(kSecao, "SO_Servidor", "WINDOWS") == "LINUX") return '/';
    const auto base = nuva.read(kSecao, "Caminho_Base_Dados");
    const bool pastaPosix =
        base.find('/') != std::string::npos && base.find('\\') == std::string::npos;
    return !modoServidor && pastaPosix ? '/' : '\\';
}

std::string pastaDoBanco(const IniFile& nuva, const std::string& ano) {
    const auto servidor = nuva.read(kSecao, "Servidor");
    const auto base = nuva.read(kSecao, "Caminho_Base_Dados");
    const auto pasta = base + "ARQ" + ano + separador(nuva, !servidor.empty());
    return servidor.empty() ? pasta : servidor + ":" + pasta;
}

}  // namespace

IniFile LerConfiguracao(const Ambiente& ambiente) {
    const auto pasta = DiretorioIni(kArquivoConfiguracao, ambiente);
    return IniFile::load(localizarArquivo(caminhoFs(pasta), kArquivoConfiguracao));
}

std::string Caminho(std::string_view codigo, const IniFile& nuva) {
    const auto codigoMaiusculo = maiusculo(codigo);
    const auto ano = nuva.read(kSecao, "Ano");
    if (codigoMaiusculo == "B") return pastaDoBanco(nuva, ano);
    if (codigoMaiusculo == "BA") return pastaDoBanco(nuva, anoMenosUm(ano));
    if (codigoMaiusculo == "D") {
        if (nuva.read(kSecao, "Servidor").empty())
            return nuva.read(kSecao, "Caminho_Base_Dados") + "ARQ" + ano + separador(nuva, false);
        return nuva.read(kSecao, "Diretorio_Servidor") + "ARQ" + ano + kSeparadorDaEstacao;
    }
    return {};
}

std::string Caminho(std::string_view codigo, const Ambiente& ambiente) {
    return Caminho(codigo, LerConfiguracao(ambiente));
}

std::string AnoAtual(const IniFile& nuva) { return nuva.read(kSecao, "Ano", "2005"); }

std::string AnoAnterior(const IniFile& nuva) {
    return anoMenosUm(nuva.read(kSecao, "Ano", "2009"));
}

std::string NomeBanco(std::string_view ano) { return "NUVA" + std::string(ano) + ".FDB"; }

std::string CaminhoBancoAtual(const Ambiente& ambiente) {
    const auto nuva = LerConfiguracao(ambiente);
    return Caminho("B", nuva) + NomeBanco(AnoAtual(nuva));
}

std::string CaminhoBancoAnterior(const Ambiente& ambiente) {
    const auto nuva = LerConfiguracao(ambiente);
    return Caminho("BA", nuva) + NomeBanco(AnoAnterior(nuva));
}

}  // namespace edumetra::core
