#pragma once
// Appends ledger entries (CONDIA_TCE) through one prepared insert, committing
// every so many rows.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace edumetra::demo {

struct Lancamento {
    int ug = 1;
    int dia = 1;  // day of the fiscal year, 1 = 1 January
    int ie = 1;
    std::string_view balco = {};
    std::string_view codre = {};
    std::int64_t debito = 0;   // cents
    std::int64_t credito = 0;  // cents
    std::string_view conta = {}, contaXml = {}, dvContaXml = {};
    std::string_view fongrupo = {}, vingrupo = {}, vincodigo = {};
    std::string_view funcao = {}, subfuncao = {}, catec = {};
    int pkemp = 0;  // 0: none
    int ficha = 0;  // 0: none
};

class LedgerWriter {
public:
    LedgerWriter(db::Connection& connection, int ano, long rowsPerTransaction = 50000);
    ~LedgerWriter();

    void add(const Lancamento& lancamento);
    void finish();  // commits the rows still pending
    long rows() const { return rows_; }
    int diasNoAno() const { return dias_; }
    db::Date data(int dia) const;  // the date of a day of the fiscal year

private:
    void begin();
    void commit();

    db::Connection& connection_;
    int ano_;
    int dias_;
    long rowsPerTransaction_;
    long rows_ = 0;
    long pending_ = 0;
    std::unique_ptr<db::Transaction> transaction_;
    std::unique_ptr<db::Statement> insert_;
};

}  // namespace edumetra::demo
