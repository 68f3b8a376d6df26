#pragma once
// The period settings every statement class carries: fiscal year, start and end of the
// period (as quoted "dd.mm.yyyy" date literals) and the unit divisor.

#include <string>

#include "platform/db/Value.h"

namespace edumetra::statements {

struct PeriodoEnsino {
    std::string Exercicio;  // fiscal year, four digits
    std::string DataIni;    // e.g. '01.01.2024' (with the quotes)
    std::string DataFim;
    int Divisor = 1;        // 1 or 1000
};

// '31.03.2024' (with the single quotes) for a date.
std::string literalData(const db::Date& data);
// The date a literal names; throws std::invalid_argument with a Portuguese message when it
// is not a "dd.mm.yyyy" literal of a real date.
db::Date dataDoLiteral(const std::string& literal);

}  // namespace edumetra::statements
