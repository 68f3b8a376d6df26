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

namespace {

// The check digit of the first `n` digits, weights n+1 down to 2.
int digitoVerificador(const std::string& digitos, std::size_t n) {
    int soma = 0;
    for (std::size_t i = 0; i < n; ++i) soma += (digitos[i] - '0') * static_cast<int>(n + 1 - i);
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

bool cpfAceito(std::string_view texto) {
    std::string digitos;
    for (const char c : texto) {
        if (c >= '0' && c <= '9')
            digitos += c;
        else if (c != '.' && c != '-' && c != ' ')
            return false;
    }
    if (digitos.empty()) return true;
    if (digitos.size() != 11 || digitos.find_first_not_of(digitos[0]) == std::string::npos)
        return false;
    return digitoVerificador(digitos, 9) == digitos[9] - '0' &&
           digitoVerificador(digitos, 10) == digitos[10] - '0';
}

std::optional<ColunasPapel> colunasDoPapel(std::string_view papel) {
    for (const auto& sufixos : kSufixos) {
        if (sufixos.papel != papel) continue;
        const std::string nomeECpf(sufixos.nomeECpf);
        return ColunasPapel{"NOME_" + nomeECpf, "CARGO_" + std::string(sufixos.cargo),
                            "CPF_" + nomeECpf};
    }
    return std::nullopt;
}

}  // namespace edumetra::ui
