#pragma once
// The period a statement is computed for: fiscal year, start and end dates and the unit
// divisor. Statement queries bind the end date as a parameter; the start date only reaches
// the printed period caption.

#include "platform/db/Value.h"

namespace edumetra::statements {

struct PeriodoEnsino {
    int Exercicio = 0;  // fiscal year, e.g. 2024
    db::Date DataIni;
    db::Date DataFim;
    int Divisor = 1;  // 1 (R$ 1) or 1000 (R$ 1000)
};

// The period for a request: `exercicio` 0 takes the year of the period end (one database per
// fiscal year); a unit other than 1000 means R$ 1.
PeriodoEnsino periodoEnsino(int exercicio, const db::Date& inicio, const db::Date& fim,
                            int unidade);

}  // namespace edumetra::statements
