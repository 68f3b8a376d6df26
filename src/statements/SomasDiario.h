#pragma once
// The ledger summed once per computation. Every statement query cuts the ledger at the period
// end and filters or groups on the same few columns, then sums debits and credits; summing the
// entries per combination of those columns first, in one pass, and letting every query read
// the sums gives the same totals at a fraction of the cost.
//
// An expense entry's function, sub-function, category and modality are summed resolved, as
// the statements read them through its budget line and commitment (ClassificacaoDespesa), not
// by the commitment and budget line keys: every commitment has its own key, so the number of
// sums follows the chart of accounts instead of the number of commitments, and the statements
// need not join those registers again.
//
// The sums live in a global temporary table shaped after the ledger's own columns: its rows
// belong to the transaction that wrote them and vanish when it ends, so each computation's
// snapshot sees only its own sums. Entries whose debit or credit is NULL are summed apart
// from the others, so a difference of the two columns loses the same entries it lost when it
// was taken entry by entry.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Value.h"
#include "statements/RegistrosPorHash.h"

namespace edumetra::statements::somas {

inline constexpr const char* kTabela = "CONDIA_TCE_SOMAS";

// Columns of the sums a pass groups on, by name: the ledger's UG, IE, BALCO, CODRE, CONTA,
// FONGRUPO, VINGRUPO and VINCODIGO, and the resolved FUNCAO, SUBFUNCAO, CATEC and MODALIDADE.
// A pass leaves the columns it does not group on NULL: a computation names every column its
// statements read.
using Colunas = std::set<std::string>;
// Every column the sums can hold.
const Colunas& todasColunas();

// Creates the table when the database lacks it, or recreates it when its columns no longer
// match the ledger's, each in its own committed transaction. False when that cannot be done
// (no right to change the structure, a read-only database, the table in use elsewhere, a
// column type it does not know, an ordinary table of that name, which is never dropped):
// the statements then read the ledger itself.
bool garanteTabela(db::Connection& conexao);

// Writes, in the transaction, the sums of the entries dated up to dataFim grouped on the
// columns and, when `cortes` names earlier dates, on which of the intervals they bound each
// entry falls in too: a cut at any of them then takes whole sums, as a cut at dataFim does.
// False when the database refuses them; the transaction stays usable and the statements read
// the ledger.
bool preenche(db::Transaction& transacao, const db::Date& dataFim,
              const Colunas& colunas = todasColunas(), const std::vector<db::Date>& cortes = {});

// The pieces of the pass for one that is split (SomasParalelas): the columns its grouped query
// gives, in order ("UG, ..., DATAE, DEBIT, CREDI"; empty when none is asked for), and that
// query over the entries dated up to :DATAFIM that also meet `condicao` (" AND ...", or "").
std::string colunasInseridas(const Colunas& colunas);
// How many key columns the grouped query gives before DATAE, DEBIT and CREDI.
std::size_t chavesAgrupadas(const Colunas& colunas);
// The budget line range that lets the query join the registers by hash (RegistrosPorHash),
// read in the transaction; nothing when the columns need no register or the numbers have gaps.
std::optional<Fichas> fichasDoPasse(db::Transaction& tr, const Colunas& colunas);
// The query binds :DATAFIM, with cortes earlier cut dates :CORTE1 ... (ligaCortes), and with
// fichas :FICHA_DE and :FICHA_ATE (ligaFichas).
std::string consultaAgrupada(const Colunas& colunas, std::size_t cortes,
                             const std::string& condicao = "",
                             const std::optional<Fichas>& fichas = std::nullopt);
void ligaCortes(db::Statement& st, const std::vector<db::Date>& cortes);

}  // namespace edumetra::statements::somas
