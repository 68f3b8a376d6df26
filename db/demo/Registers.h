#pragma once
// Register rows of the demo municipality: entity registration, entities and
// their officials, emblem, structure version, classification tables, budget
// lines, commitments and bank accounts.

#include <span>
#include <string>

#include "db/demo/Catalogue.h"
#include "platform/db/Connection.h"

namespace edumetra::demo {

// Commitment key of the demo's only commitment carried over from an earlier year.
inline constexpr int kEmpenhoAnterior = 900001;

void insertRegisters(db::Transaction& transaction, int ano);

// "111250010000" -> "1112.50.01.00.00": a revenue code with the ledger's four trailing zeros,
// written in groups 4-2-2-2-2 as the revenue table keys it.
std::string codreComSeparadores(const std::string& digits);

// The entities' rows (TABEMPRESA), with their officials; entity 1 locks its ledger at 31 March.
void insertEntidades(db::Transaction& transaction, int ano, std::span<const Entidade> entidades);

// What the municipio profile adds to the registers: its further entities, revenue codes,
// classification codes and budget lines (the commitments come with the ledger).
void insertRegistersMunicipio(db::Transaction& transaction, int ano);

}  // namespace edumetra::demo
