#pragma once
#include <optional>
#include <string>

#include "platform/db/Value.h"

namespace edumetra::cli {

// "DD/MM/AAAA" of a real date, or nothing.
std::optional<db::Date> lerData(const std::string& texto);
std::string textoData(const db::Date& data);

// First and last day of quarter 1..4 of the year.
db::Date inicioTrimestre(int ano, int trimestre);
db::Date fimTrimestre(int ano, int trimestre);

}  // namespace edumetra::cli
