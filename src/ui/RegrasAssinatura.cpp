// Entity codes of the signature configuration and the officials' columns of each role.

#include "ui/RegrasAssinatura.h"

namespace edumetra::ui {

namespace {

constexpr std::string_view kSeparadorEntrada = " - ";

struct SufixosPapel {
    std::string_view papel;
    std::string_view nomeECpf;
    std::string_view cargo;
};

// The office column of the accountant is "CARGO_CONTADOR", the others share one suffix.
constexpr std::array<SufixosPapel, 5> kSufixos = {{
    {"AUTORIDADE", "AUTORID", "AUTORID"},
    {"CONTADOR", "CONT", "CONTADOR"},
    {"TESOUREIRO", "TESOU", "TESOU"},
    {"AUTORIZADOR DE DESPESA", "ORDENA", "ORDENA"},
    {"SECRETÁRIO DE FINANÇAS", "FINAN", "FINAN"},
}};

}  // namespace

std::string normalizaCodigoEmpresa(std::string_view texto) {
    std::string digitos;
    for (const char c : texto)
        if (c >= '0' && c <= '9' && !(digitos.empty() && c == '0')) digitos += c;
    return digitos.empty() ? "0" : digitos;
}

std::string codigoDaEntrada(std::string_view entrada) {
    return normalizaCodigoEmpresa(entrada.substr(0, entrada.find(kSeparadorEntrada)));
}

std::optional<ColunasPapel> colunasDoPapel(std::string_view papel) {
    for (const auto& sufixos : kSufixos) {
        if (sufixos.papel != papel) continue;
        const std::string nomeECpf(sufixos.nomeECpf);
        return ColunasPapel{"NOME_" + nomeECpf, "CARGO_" + std::string(sufixos.cargo), "CPF_" + nomeECpf};
    }
    return std::nullopt;
}

}  // namespace edumetra::ui
