#include "reports/NomeArquivo.h"

#include <cstdio>

#include "core/funcoes.h"

namespace edumetra::reports {

namespace {

// The quarter (1 to 4) the dates are exactly, or 0.
int trimestreExato(const db::Date& de, const db::Date& ate) {
    if (de.year != ate.year || de.day != 1 || (de.month - 1) % 3 != 0) return 0;
    const int fim = de.month + 2;
    return ate.month == fim && ate.day == core::UltimoDiaMes(ate.year, fim) ? (de.month + 2) / 3
                                                                            : 0;
}

std::string dataComHifens(const db::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d-%02d-%04d", d.day, d.month, d.year);
    return texto;
}

}  // namespace

std::string NomeArquivoDoPeriodo(const std::string& nome, const db::Date& de, const db::Date& ate) {
    if (const int trimestre = trimestreExato(de, ate))
        return nome + " - " + std::to_string(trimestre) + "º trimestre " + std::to_string(de.year);
    return nome + " - " + dataComHifens(de) + " a " + dataComHifens(ate);
}

}  // namespace edumetra::reports
