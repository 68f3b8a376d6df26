#include "statements/PeriodoEnsino.h"

namespace edumetra::statements {

PeriodoEnsino periodoEnsino(int exercicio, const db::Date& inicio, const db::Date& fim,
                            int unidade) {
    PeriodoEnsino periodo;
    periodo.Exercicio = exercicio > 0 ? exercicio : fim.year;
    periodo.DataIni = inicio;
    periodo.DataFim = fim;
    periodo.Divisor = unidade == 1000 ? 1000 : 1;
    return periodo;
}

}  // namespace edumetra::statements
