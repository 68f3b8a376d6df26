#pragma once
// Earmarked education resources other than FUNDEB and FUNDEF, by source group, earmark group
// and earmark code: receipts of the year, balance of earlier years, expenditure committed,
// liquidated and paid, and the available balance. It reads no ledger rows itself: it runs
// Quadros 2, 4 and 3 into scratch row sets and merges their rows. No page of its own; the
// summary statement adds up its receipts and earlier-years balances.

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"
#include "statements/ContextoCalculo.h"

namespace edumetra::statements {

class TEnsinoQ7 {
public:
    TEnsinoQ7() = delete;

    // Fills CDS (fields defined when it has none) with one row per receipt of Quadro 2, then
    // merges the balances and the expenditure by FONGRUPO;VINGRUPO;VINCODIGO into the first
    // row of the key, appending a row for a key not yet present. Rows stay in the order
    // appended (no index).
    static void GeraQuadro(ContextoCalculo& Contexto, rowset::RowSet& CDS);

private:
    static void DefineCampos(rowset::RowSet& CDS);
    static void Receitas(rowset::RowSet& Q2, rowset::RowSet& CDS);
    static void SaldoAnterior(rowset::RowSet& Q4, rowset::RowSet& CDS);
    static void Despesas(rowset::RowSet& Q3, rowset::RowSet& CDS);
    static void Disponivel(rowset::RowSet& Q4, rowset::RowSet& CDS);
    // Positions CDS on the first row of the source row's key, or on a new row with that key
    // (amounts 0) left pending; the caller adds into it and posts.
    static void LocalizaOuInclui(rowset::RowSet& Origem, rowset::RowSet& CDS);
    static void IncluiLinha(rowset::RowSet& Origem, rowset::RowSet& CDS);
};

}  // namespace edumetra::statements
