#pragma once
// Conversions used when a bound value must take the parameter's declared type:
// decimal text, date and time text, doubles to exact decimals, rescaling.

#include <optional>
#include <string_view>

#include "platform/db/Value.h"

namespace edumetra::db {

// "123", "-0.05", "1234,5" (either decimal separator); nullopt when not a number.
std::optional<Decimal> parseDecimal(std::string_view text);
// The shortest decimal that reads back as v; nullopt for infinities, NaN, or out of range.
std::optional<Decimal> decimalFromDouble(double v);
// units at targetScale, rounding half away from zero; nullopt on overflow.
std::optional<std::int64_t> rescale(const Decimal& value, int targetScale);
bool isWhole(const Decimal& value);

// "dd.mm.yyyy", "dd/mm/yyyy" or "yyyy-mm-dd", optionally followed by " hh:mm[:ss[.ffff]]".
std::optional<Timestamp> parseTimestamp(std::string_view text);
// "hh:mm[:ss[.ffff]]" (the date part of the result stays zero).
std::optional<Timestamp> parseTime(std::string_view text);
bool isValidDate(const Date& date);

}  // namespace edumetra::db
