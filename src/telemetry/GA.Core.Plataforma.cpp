#include "telemetry/GA.Core.Plataforma.h"

#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

namespace edumetra::telemetry {

namespace {

std::string nomeDoOsRelease() {
    std::ifstream arquivo("/etc/os-release");
    std::string linha;
    while (std::getline(arquivo, linha)) {
        if (linha.rfind("PRETTY_NAME=", 0) != 0) continue;
        std::string valor = linha.substr(12);
        if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\''))
            valor = valor.substr(1, valor.size() - 2);
        return valor;
    }
    return {};
}

}  // namespace

Plataforma PlataformaDoSistema() {
    Plataforma p;
    p.nome = nomeDoOsRelease();
#if defined(__unix__) || defined(__APPLE__)
    utsname sistema{};
    if (uname(&sistema) == 0) {
        if (p.nome.empty()) p.nome = sistema.sysname;
        p.versao = sistema.release;
    }
#endif
    return p;
}

const char* NomeFamiliaSistema() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

}  // namespace edumetra::telemetry
