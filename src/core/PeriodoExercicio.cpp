#include "core/PeriodoExercicio.h"

#include "core/ErroUsuario.h"
#include "core/funcoes.h"

namespace edumetra::core {

std::string ProblemaPeriodoExercicio(const db::Date& inicio, const db::Date& fim, int exercicio) {
    if (exercicio <= 0 || (inicio.year == exercicio && fim.year == exercicio)) return {};
    const std::string ano = std::to_string(exercicio);
    return "O período de " + TextoData(inicio) + " até " + TextoData(fim) +
           " está fora do exercício " + ano + " da Base de Dados. Informe datas entre 01/01/" +
           ano + " e 31/12/" + ano + ".";
}

void VerificaPeriodoExercicio(const db::Date& inicio, const db::Date& fim, int exercicio) {
    if (auto problema = ProblemaPeriodoExercicio(inicio, fim, exercicio); !problema.empty())
        throw ErroUsuario(problema);
}

}  // namespace edumetra::core
