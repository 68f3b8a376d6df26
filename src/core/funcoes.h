#pragma once
// Small shared utilities: rounding of amounts and date helpers.

namespace edumetra::core {

// Rounds to two decimals the way the amounts of every statement are rounded: the value
// is first written as decimal text with 18 significant digits, and that text is rounded
// half away from zero. So 2.675 gives 2.67 (its binary value is 2.67499999999999982...)
// while 1000005/1000 gives 1000.01 (written 1000.00500000000000).
double round2(double value);

// Number of the last day of the month (28 to 31).
int UltimoDiaMes(int ano, int mes);

// Whether day/month/year names a real calendar date.
bool DataValida(int ano, int mes, int dia);

}  // namespace edumetra::core
