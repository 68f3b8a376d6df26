#pragma once
// Columns of the ledger (CONDIA_TCE) that the drill-down shows beyond the ones every
// installation has: the entry's primary key, when the table has one, and the description
// column the installation names. Both are found in the database's metadata and used only
// when present, spelled and quoted as the metadata keeps them.

#include <optional>
#include <string>
#include <string_view>

#include "core/IniFile.h"
#include "platform/db/Connection.h"

namespace edumetra::insight {

// The description column when NUVA.INI does not name one.
inline constexpr const char* kColunaHistoricoPadrao = "HISTORICO";

// [EDUMETRA] COLUNA_HISTORICO of NUVA.INI, trimmed; kColunaHistoricoPadrao when absent or blank.
std::string colunaHistoricoConfigurada(const core::IniFile& nuva);

struct ColunasDiario {
    // SQL text of the columns as "P.<quoted name>"; empty when the ledger has none.
    std::string chave;      // the primary key, when it is one column of an integer type
    std::string historico;  // the description column
};

// Reads the metadata in the transaction. `historico` is the configured name: it is compared
// with the ledger's column names trimmed and in upper case and never enters SQL itself.
ColunasDiario colunasDoDiario(db::Transaction& transacao, std::string_view historico);

}  // namespace edumetra::insight
