#pragma once
// Reuse of a statement's rows within one computation that runs the same statement several
// times on the same period (the summary runs Quadros 1, 2 and 3 five times or more, Quadro 4
// twice). While a scope is open, the first run of Quadro 1, 2, 3 or 4 stores its rows and
// later runs with the same mode, period, unit and database copy them instead of querying the
// ledger again. Outside a scope every run queries the ledger.

#include <map>
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/PeriodoEnsino.h"

namespace edumetra::statements {

class ReusoQuadros {
public:
    // Opens a scope; a scope opened inside another shares the outer one's rows.
    ReusoQuadros();
    ~ReusoQuadros();
    ReusoQuadros(const ReusoQuadros&) = delete;
    ReusoQuadros& operator=(const ReusoQuadros&) = delete;

    // The key of a statement's run: statement, its mode, the period settings and the database.
    static std::string chave(const std::string& quadro, const std::string& modo,
                             const PeriodoEnsino& periodo, const db::Connection& conexao);
    // Copies the stored rows of the key into CDS; false when no scope is open or nothing is
    // stored under the key.
    static bool reusa(const std::string& chave, rowset::RowSet& CDS);
    // Stores a copy of CDS's rows under the key when a scope is open.
    static void guarda(const std::string& chave, const rowset::RowSet& CDS);

private:
    std::map<std::string, std::unique_ptr<rowset::RowSet>> guardados_;
    bool externo_ = false;  // this object is the outermost scope
};

}  // namespace edumetra::statements
