#include "statements/PeriodoEnsino.h"

#include <cstdio>
#include <stdexcept>

#include "core/funcoes.h"

namespace edumetra::statements {

std::string literalData(const db::Date& data) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "'%02d.%02d.%04d'", data.day, data.month, data.year);
    return texto;
}

db::Date dataDoLiteral(const std::string& literal) {
    db::Date data;
    char fim = 0;
    const bool lido = std::sscanf(literal.c_str(), "'%2d.%2d.%4d'%c", &data.day, &data.month,
                                  &data.year, &fim) == 3;
    if (!lido || literal.size() != 12 || !core::DataValida(data.year, data.month, data.day))
        throw std::invalid_argument("Data do período inválida: " + literal);
    return data;
}

}  // namespace edumetra::statements
