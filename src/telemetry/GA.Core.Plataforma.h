#pragma once
// The operating system as the collection request names it: its name ("uap", e.g.
// "Debian GNU/Linux 12 (bookworm)" from /etc/os-release) and its build ("uapv", the
// kernel release).

#include <string>

namespace edumetra::telemetry {

struct Plataforma {
    std::string nome;
    std::string versao;
};

Plataforma PlataformaDoSistema();

// The platform header's value: "Windows", "Linux" or "macOS" as the program was built for.
const char* NomeFamiliaSistema();

}  // namespace edumetra::telemetry
