#include "core/ConexoesParalelas.h"

#include <algorithm>
#include <thread>

#include "core/Configuracao.h"

namespace edumetra::core {

namespace {

int padrao() {
    const unsigned nucleos = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(nucleos, 1u, 4u));
}

}  // namespace

int ConexoesParalelas(const std::string& texto) {
    if (texto.empty() || texto.size() > 2 ||
        !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return padrao();
    const int n = std::stoi(texto);
    return n >= 1 && n <= kMaximoConexoesParalelas ? n : padrao();
}

int ConexoesParalelas(const Ambiente& ambiente) {
    return ConexoesParalelas(LerConfiguracao(ambiente).read("EDUMETRA", "ConexoesParalelas"));
}

}  // namespace edumetra::core
