#pragma once
// The digits-only form of the revenue codes (RECTAB.CODRENUMERO), by which a ledger code finds
// its name: the code's digits with every separator left out, at most 13 of them.

#include <cstdint>
#include <string>

#include "platform/db/Connection.h"

namespace edumetra::statements {

// The digits of a separated revenue code, at most 13: "1112.50.01.00" -> "1112500100",
// "1711-51-00-00" -> "1711510000", "1112.01.11.00.00" -> "111201110000".
std::string CodigoNumericoReceita(const std::string& codre);

// Writes CODRENUMERO of the revenues whose stored value differs from CodigoNumericoReceita of
// their CODRE, and only those (other programs of the suite read that column): a stored value
// that is those digits followed by zeros names the same code and is kept; a revenue without
// CODRE keeps its value. Nothing is written when every value is right. Answers the
// number of rows changed. One transaction whose waits for a row another workstation holds
// are bounded by `esperaSegundos`; database errors leave it rolled back.
std::uint64_t PreparaCodigosReceita(db::Connection& conexao, int esperaSegundos);

}  // namespace edumetra::statements
