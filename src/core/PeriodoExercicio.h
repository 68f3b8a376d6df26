#pragma once
// The period of a statement must lie inside the fiscal year of the database: one database
// holds one year, so dates of another year would print the year's figures under a period
// they do not belong to.

#include <string>

#include "platform/db/Value.h"

namespace edumetra::core {

// Nothing when both dates lie in `exercicio`, else the message naming the fiscal year and the
// dates it accepts. An unknown fiscal year (0 or less) accepts any period.
std::string ProblemaPeriodoExercicio(const db::Date& inicio, const db::Date& fim, int exercicio);

// Throws ErroUsuario with that message.
void VerificaPeriodoExercicio(const db::Date& inicio, const db::Date& fim, int exercicio);

}  // namespace edumetra::core
