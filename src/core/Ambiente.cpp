#include "core/Ambiente.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace edumetra::core {

namespace fs = std::filesystem;

namespace {

std::mutex mutexDefinicoes;
std::string pastaIniDefinidaGlobal;

std::string variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? std::string(valor) : std::string();
}

std::string texto(const fs::path& caminho) {
    const auto u8 = caminho.u8string();
    return std::string(u8.begin(), u8.end());
}

std::string pastaDoExecutavel() {
    std::error_code erro;
#ifdef __linux__
    const auto executavel = fs::canonical("/proc/self/exe", erro);
    if (!erro) return texto(executavel.parent_path());
#endif
    return texto(fs::current_path(erro));
}

}  // namespace

std::string comSeparadorFinal(std::string pasta) {
    if (pasta.empty() || pasta.back() == '/' || pasta.back() == '\\') return pasta;
    const bool barra = pasta.find('/') != std::string::npos;
    const bool contraBarra = pasta.find('\\') != std::string::npos;
    if (barra != contraBarra) {
        pasta += barra ? '/' : '\\';
    } else {
        pasta += static_cast<char>(fs::path::preferred_separator);
    }
    return pasta;
}

std::string Ambiente::pastaBase() const {
    return comSeparadorFinal(pastaIniDefinida.empty() ? pastaPrograma : pastaIniDefinida);
}

void DefinirPastaIni(const std::string& pasta) {
    std::lock_guard trava(mutexDefinicoes);
    pastaIniDefinidaGlobal = pasta;
}

Ambiente AmbienteDoProcesso() {
    Ambiente ambiente;
    {
        std::lock_guard trava(mutexDefinicoes);
        ambiente.pastaIniDefinida = pastaIniDefinidaGlobal;
    }
    ambiente.pastaPrograma = comSeparadorFinal(pastaDoExecutavel());
    if (ambiente.pastaIniDefinida.empty()) ambiente.pastaIniDefinida = variavel("EDUMETRA_INI_DIR");
    ambiente.pastaIniDefinida = comSeparadorFinal(ambiente.pastaIniDefinida);
    ambiente.appData = variavel("APPDATA");
    ambiente.userDomain = variavel("USERDOMAIN");
    ambiente.dominioDesenvolvedor = variavel("EDUMETRA_DOMINIO_DESENVOLVEDOR");
    ambiente.iscUser = variavel("ISC_USER");
    ambiente.iscPassword = variavel("ISC_PASSWORD");
    return ambiente;
}

}  // namespace edumetra::core
