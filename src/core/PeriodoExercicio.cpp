#include "core/PeriodoExercicio.h"

#include <cstdio>

#include "core/ErroUsuario.h"

namespace edumetra::core {

namespace {

std::string texto(const db::Date& d) {
    char saida[16];
    std::snprintf(saida, sizeof saida, "%02d/%02d/%04d", d.day, d.month, d.year);
    return saida;
}

}  // namespace

std::string ProblemaPeriodoExercicio(const db::Date& inicio, const db::Date& fim, int exercicio) {
    if (exercicio <= 0 || (inicio.year == exercicio && fim.year == exercicio)) return {};
    const std::string ano = std::to_string(exercicio);
    return "O período de " + texto(inicio) + " até " + texto(fim) + " está fora do exercício " + ano +
           " da Base de Dados. Informe datas entre 01/01/" + ano + " e 31/12/" + ano + ".";
}

void VerificaPeriodoExercicio(const db::Date& inicio, const db::Date& fim, int exercicio) {
    if (auto problema = ProblemaPeriodoExercicio(inicio, fim, exercicio); !problema.empty())
        throw ErroUsuario(problema);
}

}  // namespace edumetra::core
