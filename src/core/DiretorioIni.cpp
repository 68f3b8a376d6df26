#include "core/DiretorioIni.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <vector>

#include "core/Arquivos.h"
#include "core/IniFile.h"

namespace edumetra::core {

namespace fs = std::filesystem;

namespace {

std::atomic<InstaladorTratadorErros> instaladorPendente{nullptr};

void instalarTratadorNaPrimeiraVez() {
    if (const auto instalador = instaladorPendente.exchange(nullptr)) instalador();
}

std::string aparadoMaiusculo(std::string_view s) {
    const auto inicio = s.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) return {};
    s = s.substr(inicio, s.find_last_not_of(" \t\r\n") - inicio + 1);
    std::string saida(s);
    for (auto& c : saida) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return saida;
}

bool emBranco(std::string_view s) { return aparadoMaiusculo(s).empty(); }

// The program folder split at its separators after blanks became "_"; the
// closing separator gives an empty last part. Both separators count, so POSIX
// folders split as Windows ones do.
std::vector<std::string> partesDaPasta(std::string pasta) {
    std::ranges::replace(pasta, ' ', '_');
    std::vector<std::string> partes(1);
    for (const char c : pasta) {
        if (c == '\\' || c == '/')
            partes.emplace_back();
        else
            partes.back() += c;
    }
    return partes;
}

std::string nivelDaInstalacao(const Ambiente& ambiente) {
    const auto dominio = aparadoMaiusculo(ambiente.dominioDesenvolvedor);
    if (dominio.empty() || aparadoMaiusculo(ambiente.userDomain) != dominio) return {};
    const auto partes = partesDaPasta(ambiente.pastaBase());
    if (partes.size() <= 2 || emBranco(partes[partes.size() - 3])) return {};
    return partes[partes.size() - 3];
}

fs::path arquivoNaPasta(const std::string& pasta, std::string_view nome) {
    return localizarArquivo(caminhoFs(pasta), nome);
}

// Makes sure the per-user folder holds the file; false when it could not.
bool garantirCopiaDoUsuario(const std::string& pastaUsuario, const std::string& pastaBase,
                            std::string_view nome) {
    std::error_code erro;
    if (fs::exists(arquivoNaPasta(pastaUsuario, nome), erro)) return true;
    fs::create_directories(caminhoFs(pastaUsuario), erro);
    if (erro) return false;
    copiarSemSobrescrever(arquivoNaPasta(pastaBase, nome),
                          caminhoFs(pastaUsuario) / caminhoFs(nome));
    return fs::exists(arquivoNaPasta(pastaUsuario, nome), erro);
}

}  // namespace

void DefinirInstaladorTratadorErros(InstaladorTratadorErros instalador) {
    instaladorPendente.store(instalador);
}

std::string PastaPorUsuario(const Ambiente& ambiente) {
    if (emBranco(ambiente.appData)) return {};
    const char s = ambiente.appData.find('/') != std::string::npos ? '/' : '\\';
    std::string pasta = ambiente.appData + s + "Zelorin" + s;
    if (const auto nivel = nivelDaInstalacao(ambiente); !nivel.empty()) pasta += nivel + s;
    return pasta + "NUVA_8" + s;
}

bool TerminalServicesLigado(const Ambiente& ambiente) {
    try {
        const auto ini = IniFile::load(arquivoNaPasta(ambiente.pastaBase(), "NUVA.INI"));
        return ini.read("NUVA", "TERMINAL_SERVICES", "N") == "S";
    } catch (const fs::filesystem_error&) {
        return false;  // an unreadable file counts as a missing one: defaults
    }
}

std::string DiretorioIni(std::string_view nomeArquivo) {
    return DiretorioIni(nomeArquivo, AmbienteDoProcesso());
}

std::string DiretorioIni(std::string_view nomeArquivo, const Ambiente& ambiente) {
    instalarTratadorNaPrimeiraVez();
    auto pastaBase = ambiente.pastaBase();
    if (!TerminalServicesLigado(ambiente)) return pastaBase;
    // Without APPDATA there is no per-user folder: the installation's file serves.
    const auto pastaUsuario = PastaPorUsuario(ambiente);
    if (pastaUsuario.empty()) return pastaBase;
    return garantirCopiaDoUsuario(pastaUsuario, pastaBase, nomeArquivo) ? pastaUsuario : pastaBase;
}

}  // namespace edumetra::core
