#include "db/demo/LedgerWriter.h"

#include <array>
#include <string>

namespace edumetra::demo {

namespace {

constexpr std::string_view kInsert =
    "INSERT INTO CONDIA_TCE (UG, DATAE, IE, BALCO, CODRE, DEBIT, CREDI, CONTA, CONTA_XML, "
    "DVCONTA_XML, FONGRUPO, VINGRUPO, VINCODIGO, CDFUNCAO, CDSUBFUNCAO, CDCATEC, PKEMP, FICHA_DES) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

bool bissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

db::Value text(std::string_view value) {
    return value.empty() ? db::Value() : db::Value(std::string(value));
}

db::Value chave(int value) { return value == 0 ? db::Value() : db::Value(value); }

}  // namespace

LedgerWriter::LedgerWriter(db::Connection& connection, int ano, long rowsPerTransaction)
    : connection_(connection),
      ano_(ano),
      dias_(bissexto(ano) ? 366 : 365),
      rowsPerTransaction_(rowsPerTransaction) {
    begin();
}

LedgerWriter::~LedgerWriter() = default;

void LedgerWriter::begin() {
    insert_.reset();
    transaction_ = std::make_unique<db::Transaction>(connection_.begin());
    insert_ = std::make_unique<db::Statement>(*transaction_, kInsert);
}

db::Date LedgerWriter::data(int dia) const {
    std::array<int, 12> meses{31, bissexto(ano_) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int mes = 0;
    while (mes < 11 && dia > meses[mes]) dia -= meses[mes++];
    return db::Date{ano_, mes + 1, dia};
}

void LedgerWriter::add(const Lancamento& l) {
    db::Statement& s = *insert_;
    s.bind(0, l.ug)
        .bind(1, data(l.dia))
        .bind(2, l.ie)
        .bind(3, text(l.balco))
        .bind(4, text(l.codre))
        .bind(5, db::Decimal{l.debito, -2})
        .bind(6, db::Decimal{l.credito, -2})
        .bind(7, text(l.conta))
        .bind(8, text(l.contaXml))
        .bind(9, text(l.dvContaXml))
        .bind(10, text(l.fongrupo))
        .bind(11, text(l.vingrupo))
        .bind(12, text(l.vincodigo))
        .bind(13, text(l.funcao))
        .bind(14, text(l.subfuncao))
        .bind(15, text(l.catec))
        .bind(16, chave(l.pkemp))
        .bind(17, chave(l.ficha));
    s.execute();
    ++rows_;
    if (++pending_ >= rowsPerTransaction_) {
        commit();
        begin();
    }
}

void LedgerWriter::finish() { commit(); }

void LedgerWriter::commit() {
    insert_.reset();
    transaction_->commit();
    pending_ = 0;
}

}  // namespace edumetra::demo
