#pragma once
// The in-memory conditions by which the earmarked-resources table picks the rows of
// Quadros 2, 3 and 4.

#include <string>

namespace edumetra::statements {

// Transfers received (Quadro 2, line 1) of the earmarked groups, without financial income.
const std::string& filtroReceitasQ7();
// Balance of earlier years (Quadro 4, line "DE EXERCÍCIOS ANTERIORES").
const std::string& filtroSaldoAnteriorQ7();
// Expenditure (Quadro 3) of the earmarked groups.
const std::string& filtroDespesasQ7();
// Every Quadro 4 line of the groups whose balance counts as available.
const std::string& filtroDisponivelQ7();

}  // namespace edumetra::statements
