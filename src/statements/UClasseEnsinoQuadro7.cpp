/*
 * Merges rows of Quadros 2, 4 and 3 into one table keyed by source group, earmark group and
 * earmark code. GeraQuadro first appends the receipts, then adds earlier balances, expenditure and
 * available balances to them through LocalizaOuInclui. Each step walks a filtered source with
 * percorre and posts one output row per source row visited. The receipts must come first because
 * they are appended without looking for an existing key.
 */
#include "statements/UClasseEnsinoQuadro7.h"

#include <string>

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "statements/CamposQuadros.h"
#include "statements/FiltrosVinculados.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "statements/UClasseEnsinoQuadro3.h"
#include "statements/UClasseEnsinoQuadro4.h"

namespace edumetra::statements {

using core::round2;
using rowset::Cell;
using rowset::FieldType;
using rowset::RowSet;

namespace {

// The list drives both the field definitions and the zeroing of new rows, so an amount added here
// gets both.
const char* const kMontantes[] = {"ARRECADADO", "SALDO_ANT", "EMPENHADO",
                                  "LIQUIDADO",  "PAGO",      "DISPONIVEL"};
// These columns are copied by name, so every source row set must have them under the same names.
const char* const kIdentidade[] = {"FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO",
                                   "VINCODIGONOME"};

// Visits the rows of the source that pass the filter, in its index order.
template <typename Visita>
void percorre(RowSet& origem, const std::string& filtro, Visita visita) {
    origem.setFilter(filtro);
    origem.setFiltered(true);
    for (origem.first(); !origem.eof(); origem.next()) visita();
    origem.setFiltered(false);
}

// The stored amount plus the source's, rounded.
void soma(RowSet& cds, const char* campo, double valor) {
    // CDS must have a row open for editing or appending; the caller posts it.
    cds.setValue(campo, round2(cds.value(campo).asDouble() + valor));
}

}  // namespace

void TEnsinoQ7::DefineCampos(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("TITULO", FieldType::Text, 255);
    CDS.addField("FONGRUPO", FieldType::Text, 3);
    CDS.addField("FONGRUPODESC", FieldType::Text, 70);
    CDS.addField("VINGRUPO", FieldType::Text, 3);
    // As wide as the ledger's code (and Quadro 4's field), so that a merge never meets a
    // shortened code.
    CDS.addField("VINCODIGO", FieldType::Text, 4);
    CDS.addField("VINCODIGONOME", FieldType::Text, 70);
    for (const char* campo : kMontantes) CDS.addField(campo, FieldType::Double);
}

// Leaves the row pending with all amounts at 0, which gives soma a number to add to.
void TEnsinoQ7::IncluiLinha(RowSet& Origem, RowSet& CDS) {
    CDS.append();
    CDS.setValue("QUADRO", 0);
    CDS.setValue("SEQ", 1);
    CDS.setValue("TITULO", "APLICAÇÃO");
    for (const char* campo : kIdentidade) CDS.setValue(campo, Origem.value(campo).asString());
    for (const char* campo : kMontantes) CDS.setValue(campo, 0.0);
}

// The two description columns are not part of the key, so a row that already exists keeps the
// descriptions it was created with.
void TEnsinoQ7::LocalizaOuInclui(RowSet& Origem, RowSet& CDS) {
    const std::vector<Cell> chave = {Origem.value("FONGRUPO").asString(),
                                     Origem.value("VINGRUPO").asString(),
                                     Origem.value("VINCODIGO").asString()};
    if (CDS.locate("FONGRUPO;VINGRUPO;VINCODIGO", chave))
        CDS.edit();
    else
        IncluiLinha(Origem, CDS);
}

// Two receipts with the same key give two rows. Later amounts go only to the first of them, so
// adding up a column counts each amount once.
void TEnsinoQ7::Receitas(RowSet& Q2, RowSet& CDS) {
    percorre(Q2, filtroReceitasQ7(), [&] {
        IncluiLinha(Q2, CDS);
        CDS.setValue("ARRECADADO", round2(Q2.value("ACUMULADO").asDouble()));
        CDS.post();
    });
}

void TEnsinoQ7::SaldoAnterior(RowSet& Q4, RowSet& CDS) {
    percorre(Q4, filtroSaldoAnteriorQ7(), [&] {
        LocalizaOuInclui(Q4, CDS);
        soma(CDS, "SALDO_ANT", Q4.value("SALDO_ANT").asDouble());
        CDS.post();
    });
}

void TEnsinoQ7::Despesas(RowSet& Q3, RowSet& CDS) {
    percorre(Q3, filtroDespesasQ7(), [&] {
        LocalizaOuInclui(Q3, CDS);
        for (const char* campo : {"EMPENHADO", "LIQUIDADO", "PAGO"})
            soma(CDS, campo, Q3.value(campo).asDouble());
        CDS.post();
    });
}

// Reads SALDO under its own filter, where SaldoAnterior reads SALDO_ANT, so a key may get one
// balance and not the other.
void TEnsinoQ7::Disponivel(RowSet& Q4, RowSet& CDS) {
    percorre(Q4, filtroDisponivelQ7(), [&] {
        LocalizaOuInclui(Q4, CDS);
        soma(CDS, "DISPONIVEL", Q4.value("SALDO").asDouble());
        CDS.post();
    });
}

void TEnsinoQ7::GeraQuadro(ContextoCalculo& Contexto, RowSet& CDS) {
    preparaConjunto(CDS, DefineCampos);
    CDS.setIndexFieldNames("");

    RowSet q2("cdsQ2");
    TEnsinoQ2::GeraQuadro(Contexto, q2, Contexto.TipoQuadro2());
    Receitas(q2, CDS);

    RowSet saldos("cdsQ4");
    TEnsinoQ4::GeraQuadro(Contexto, saldos);
    SaldoAnterior(saldos, CDS);

    RowSet q3("cdsQ3");
    TEnsinoQ3::GeraQuadro(Contexto, q3, "");
    Despesas(q3, CDS);

    RowSet disponivel("cdsQ4");
    TEnsinoQ4::GeraQuadro(Contexto, disponivel);
    Disponivel(disponivel, CDS);
}

}  // namespace edumetra::statements
