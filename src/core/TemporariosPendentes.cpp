#include "core/TemporariosPendentes.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <vector>

namespace edumetra::core {

namespace fs = std::filesystem;

namespace {

struct Pendentes {
    std::mutex trava;
    std::vector<fs::path> caminhos;
};

Pendentes& pendentes() {
    static Pendentes* unicos = new Pendentes;  // never destroyed: the handler may run at exit
    return *unicos;
}

}  // namespace

void registraTemporario(const fs::path& caminho) {
    auto& p = pendentes();
    const std::lock_guard trava(p.trava);
    p.caminhos.push_back(caminho);
}

void retiraTemporario(const fs::path& caminho) {
    auto& p = pendentes();
    const std::lock_guard trava(p.trava);
    const auto it = std::find(p.caminhos.rbegin(), p.caminhos.rend(), caminho);
    if (it != p.caminhos.rend()) p.caminhos.erase(std::next(it).base());
}

void removeTemporariosPendentes() {
    auto& p = pendentes();
    const std::lock_guard trava(p.trava);
    for (const auto& caminho : p.caminhos) {
        std::error_code erro;
        fs::remove_all(caminho, erro);
    }
    p.caminhos.clear();
}

}  // namespace edumetra::core
