#include "statements/FormatoValor.h"

#include <cmath>
#include <cstdio>

namespace edumetra::statements {

std::string formataValorBR(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(valor));
    std::string s(buf);
    const auto ponto = s.find('.');
    std::string inteiro = s.substr(0, ponto);
    std::string agrupado;
    for (std::size_t i = 0; i < inteiro.size(); ++i) {
        if (i && (inteiro.size() - i) % 3 == 0) agrupado += '.';
        agrupado += inteiro[i];
    }
    const bool negativo = valor < 0 && s != "0.00";
    return (negativo ? "-" : "") + agrupado + "," + s.substr(ponto + 1);
}

}  // namespace edumetra::statements
