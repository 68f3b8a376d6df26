#pragma once
// Text forms of row-set values: parsing text into numbers, Booleans and dates,
// and formatting them back. Parsing failures throw std::invalid_argument with a
// message for the user.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset::text {

// Whole number, surrounding blanks ignored ("12", " -7 ", "+3", "0061").
std::int32_t parseInteger(std::string_view text);
// Decimal number with '.' or ',' as separator ("12.5", "12,5", "-0.05", "1e3").
double parseDouble(std::string_view text);
// "True"/"False", "T"/"F", "S"/"N", "Sim"/"Não", "1"/"0" (any case).
bool parseBool(std::string_view text);
// "dd/mm/yyyy", "dd.mm.yyyy" or "yyyy-mm-dd".
Date parseDate(std::string_view text);

// Rounds to the nearest whole number, halves to even (the client dataset's rounding);
// throws std::invalid_argument when the result does not fit 32 bits.
std::int32_t roundToInteger(double value);

std::string formatDouble(double value);    // shortest form that reads back the same value
std::string formatDate(const Date& date);  // "dd/mm/yyyy"

std::string_view trim(std::string_view text);

}  // namespace edumetra::rowset::text
