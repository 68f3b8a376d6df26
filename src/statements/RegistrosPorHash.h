#pragma once
// The budget lines (DESDIS) and commitments (DESPES) joined to the ledger's grouped pass as
// hash joins. Firebird 3 hashes only an inner join whose key has no usable index, and looks
// an outer join up entry by entry, so the pass keeps every entry through inner joins alone:
// - an entry whose key is NULL, or names no row, meets a row of NULL columns under a key no
//   INTEGER can have (-2147483649), just as the outer join would give it NULLs;
// - for the budget lines that holds when their numbers run without gaps from the first to
//   the last (one look at the register), so a number outside that range names no row;
// - for the commitments, the keys of the entries that name none are added to the register
//   as rows of NULLs, found over the ledger's distinct keys (one lookup per key, not per entry).
// Each register's key is its primary key: no entry meets two rows.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace edumetra::statements::somas {

// The first and last budget line number, when every number between them is a budget line.
struct Fichas {
    std::int64_t de = 1, ate = 0;  // an empty register: no number is in the range
};

// The range, read in the transaction; nothing when the numbers have gaps (the pass then
// keeps its outer joins).
std::optional<Fichas> fichasContiguas(db::Transaction& tr);

// The inner joins of D (DESDIS) and E (DESPES) to the ledger P (begins with a space); the
// distinct keys are read over the entries that meet `condicao` (" AND ...", or ""), which
// may only name P's columns. Binds :FICHA_DE and :FICHA_ATE (ligaFichas).
std::string juncoesPorHash(const std::string& condicao);
void ligaFichas(db::Statement& st, const Fichas& fichas);

}  // namespace edumetra::statements::somas
