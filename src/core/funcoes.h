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

#include <string>

#include "core/Interacao.h"
#include "platform/db/Value.h"

namespace edumetra::core {

// The program's version: four numbers joined by "." (major.minor.release.build), from the build.
std::string VersaoExe();

// The text read as an integer and written back with leading zeros up to the width.
// Throws std::invalid_argument (Portuguese message) when the text is not a whole number.
std::string ZerosEsquerda(const std::string& texto, int largura);

// The text with every character outside "0" to "9" removed.
std::string SoNumeros(const std::string& texto);

// "dd/mm/yyyy" of a date, as messages and period captions show it.
std::string TextoData(const db::Date& data);

// Shows a message through the installed interaction (HTML dialog or message box).
Botao Mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes);

}  // namespace edumetra::core
