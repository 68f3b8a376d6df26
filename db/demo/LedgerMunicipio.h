#pragma once
// The municipio profile's part of the ledger, written after the fixed entries of the standard
// profile: the forecasts and appropriations of its further revenues and budget lines, its
// commitments with their liquidations and payments over the months, the commitments of
// earlier years still being paid, and the revenue and bank series.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/demo/LedgerWriter.h"
#include "db/demo/Random.h"

namespace edumetra::demo {

// A commitment's register row (DESPES).
struct Empenho {
    int pkemp = 0;
    int ug = 1;
    int numero = 0;  // the entity's own numbering
    db::Date data{};
    int ficha = 0;                // 0: a commitment of an earlier year, outside this year's budget
    std::string_view catec = {};  // empty: the budget line's category holds
    std::string_view catecAnt = {};
    std::string cfproAnt;    // "12.361.0001" of an earlier year's commitment
    std::int64_t valor = 0;  // cents
};

// Commitments of the year and of earlier years in about `linhas` ledger rows.
std::vector<Empenho> writeEmpenhos(LedgerWriter& writer, Random& random, long linhas);

// The whole of the profile's part, `lancamentos` rows in all with the fixed entries already
// written; returns the commitments for the register.
std::vector<Empenho> writeMunicipio(LedgerWriter& writer, Random& random, long lancamentos);

// The commitment register; nothing to do for an empty list.
void insertEmpenhos(db::Connection& connection, const std::vector<Empenho>& empenhos);

}  // namespace edumetra::demo
