#pragma once
// Register rows of the demo municipality: entity registration, entities and
// their officials, emblem, structure version, classification tables, budget
// lines, commitments and bank accounts.

#include "platform/db/Connection.h"

namespace edumetra::demo {

// Commitment key of the demo's only commitment carried over from an earlier year.
inline constexpr int kEmpenhoAnterior = 900001;

void insertRegisters(db::Transaction& transaction, int ano);

}  // namespace edumetra::demo
