/*
 * Builds the education cash-movement table: opening balance, entries, exits and closing balance
 * per entity, bank account and application, and in section 2 also per source. GeraQuadro walks the
 * configured lines and hands each to MontaLinhas, which first lays down the opening rows, then
 * merges entries and exits into them by key, and last derives the closing balances. The row set is
 * the shared state throughout, so these steps depend on their order. A finished table is stored in
 * the context and reused on the next call.
 */
#include "statements/UClasseEnsinoQuadro4.h"

#include <cstdint>
#include <vector>

#include "core/funcoes.h"
#include "statements/CamposQuadros.h"
#include "statements/FiltrosQuadro4.h"

namespace edumetra::statements {

using core::round2;
using rowset::Cell;
using rowset::FieldType;
using rowset::RowSet;

void TEnsinoQ4::DefineCampos(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("ADM", FieldType::Text, 3);
    CDS.addField("FONGRUPO", FieldType::Text, 3);
    CDS.addField("FONGRUPODESC", FieldType::Text, 70);
    CDS.addField("UG", FieldType::Integer);
    CDS.addField("NOMEEMPRESA", FieldType::Text, 80);
    CDS.addField("GRUPO", FieldType::Text, 60);
    CDS.addField("TITULO", FieldType::Text, 255);
    CDS.addField("VINGRUPO", FieldType::Text, 3);
    // As wide as the ledger's code, so that a merge never meets a shortened code.
    CDS.addField("VINCODIGO", FieldType::Text, 4);
    CDS.addField("VINCODIGONOME", FieldType::Text, 70);
    CDS.addField("BANCO", FieldType::Text, 3);
    CDS.addField("AGENCIA", FieldType::Text, 6);
    CDS.addField("CONTA", FieldType::Text, 12);
    CDS.addField("CONTANOME", FieldType::Text, 16);
    CDS.addField("SALDO_ANT", FieldType::Double);
    CDS.addField("ENTRADAS", FieldType::Double);
    CDS.addField("SAIDAS", FieldType::Double);
    CDS.addField("SALDO", FieldType::Double);
    // TIPO marks the sign of SALDO and TIPOANT that of SALDO_ANT: "D" for a positive balance, "C"
    // for zero or a negative one.
    CDS.addField("TIPO", FieldType::Text, 3);
    CDS.addField("TIPOANT", FieldType::Text, 3);
}

// Moves CDS to the row a movement belongs to and returns false when there is none. SEQ is not in
// the key, so two lines of one Quadro need a different Grupo or Titulo, or the movement of one
// would land on the other's row.
bool TEnsinoQ4::Localiza(int Quadro, const std::string& Grupo, const std::string& Titulo,
                         const MovimentoQ4& m, RowSet& CDS) {
    const Cell quadro(static_cast<std::int32_t>(Quadro));
    // Section 1 rows carry no source (IncluiLinha leaves FONGRUPO unset), so the source must stay
    // out of their key.
    if (Quadro == 1)
        return CDS.locate("QUADRO;GRUPO;TITULO;UG;ADM;VINGRUPO;VINCODIGO;CONTA",
                          {quadro, Grupo, Titulo, m.ug, m.adm, m.vingrupo, m.vincodigo, m.conta});
    return CDS.locate(
        "QUADRO;GRUPO;TITULO;UG;ADM;FONGRUPO;VINGRUPO;VINCODIGO;CONTA",
        {quadro, Grupo, Titulo, m.ug, m.adm, m.fongrupo, m.vingrupo, m.vincodigo, m.conta});
}

void TEnsinoQ4::IncluiLinha(int Quadro, int Seq, const std::string& Grupo,
                            const std::string& Titulo, const MovimentoQ4& m, double SaldoAnt,
                            double Entradas, double Saidas, const char* TipoAnt, RowSet& CDS) {
    CDS.append();
    CDS.setValue("QUADRO", Quadro);
    CDS.setValue("SEQ", Seq);
    CDS.setValue("GRUPO", Grupo);
    CDS.setValue("TITULO", Titulo);
    CDS.setValue("ADM", m.adm);
    CDS.setValue("UG", m.ug);
    CDS.setValue("NOMEEMPRESA", m.nome);
    if (Quadro != 1) {
        CDS.setValue("FONGRUPO", m.fongrupo);
        CDS.setValue("FONGRUPODESC", m.fongrupodesc);
    }
    CDS.setValue("VINGRUPO", m.vingrupo);
    CDS.setValue("VINCODIGO", m.vincodigo);
    CDS.setValue("VINCODIGONOME", m.vincodigonome);
    CDS.setValue("BANCO", m.banco);
    CDS.setValue("AGENCIA", m.agencia);
    CDS.setValue("CONTA", m.conta);
    CDS.setValue("CONTANOME", m.recur);
    CDS.setValue("SALDO_ANT", SaldoAnt);
    CDS.setValue("ENTRADAS", Entradas);
    CDS.setValue("SAIDAS", Saidas);
    // Placeholders: SALDO and TIPO are only known once entries and exits are in, and CalculaSaldos
    // fills them.
    CDS.setValue("SALDO", 0.0);
    CDS.setValue("TIPO", "");
    CDS.setValue("TIPOANT", TipoAnt);
    CDS.post();
}

// Goes over the whole row set, so rows of earlier lines are computed again on each call; that is
// harmless because SALDO is derived afresh from the three other amounts. Example: 100.00 + 50.00 -
// 30.00 gives 120.00, marked "D".
void TEnsinoQ4::CalculaSaldos(RowSet& CDS) {
    for (CDS.first(); !CDS.eof(); CDS.next()) {
        const double saldo =
            round2(CDS.value("SALDO_ANT").asDouble() + CDS.value("ENTRADAS").asDouble() -
                   CDS.value("SAIDAS").asDouble());
        CDS.edit();
        CDS.setValue("SALDO", saldo);
        CDS.setValue("TIPO", saldo > 0 ? "D" : "C");
        CDS.post();
    }
}

void TEnsinoQ4::MontaLinhas(int Quadro, int Seq, const std::string& Grupo,
                            const std::string& Titulo, const std::string& FiltroSaldoAnt,
                            const std::string& FiltroMov, RowSet& CDS, ContextoCalculo& Contexto) {
    if (Quadro != 1 && Quadro != 2) return;
    // A section 2 line without an opening-balance filter adds no rows at all, not even its
    // movement; section 1 has no such condition.
    if (Quadro == 2 && FiltroSaldoAnt.empty()) return;
    if (!CDS.active()) CDS.open();
    const double divisor = Contexto.Periodo().Divisor;

    // Opening balances come first because the movements look for these rows. The mark is taken
    // from the amount before division and rounding, so a tiny positive balance shown as 0.00 still
    // gets "D".
    for (const auto& m :
         consultaQuadro4(Contexto, Quadro, MontanteQ4::SaldoAnterior, FiltroSaldoAnt))
        IncluiLinha(Quadro, Seq, Grupo, Titulo, m, round2(m.valor / divisor), 0, 0,
                    m.valor > 0 ? "D" : "C", CDS);

    // Entries and exits land on the row of their key, or make a row of their own.
    auto movimento = [&](MontanteQ4 montante, const char* campo) {
        for (const auto& m : consultaQuadro4(Contexto, Quadro, montante, FiltroMov)) {
            const double v = round2(m.valor / divisor);
            if (Localiza(Quadro, Grupo, Titulo, m, CDS)) {
                // Writes just this one column, so the opening balance and the other movement
                // already on the row are kept.
                CDS.edit();
                CDS.setValue(campo, v);
                CDS.post();
                continue;
            }
            const bool entrada = montante == MontanteQ4::Entradas;
            // With no opening balance the row starts at 0 and takes the mark "C", as a zero
            // opening balance does above.
            IncluiLinha(Quadro, Seq, Grupo, Titulo, m, 0, entrada ? v : 0, entrada ? 0 : v, "C",
                        CDS);
        }
    };
    // Exits can also find rows made by entries: a key with no opening balance, 200.00 in and 50.00
    // out ends as one row with a balance of 150.00.
    movimento(MontanteQ4::Entradas, "ENTRADAS");
    movimento(MontanteQ4::Saidas, "SAIDAS");
    CalculaSaldos(CDS);
}

void TEnsinoQ4::GeraQuadro(ContextoCalculo& Contexto, RowSet& CDS) {
    const std::string chave = "4";
    if (Contexto.Reusa(chave, CDS)) return;
    preparaConjunto(CDS, DefineCampos);

    for (const auto& linha : linhasQuadro4()) {
        const FiltrosLinhaQ4 f = filtrosQuadro4(linha);
        MontaLinhas(linha.Quadro, linha.Seq, linha.Grupo, linha.Titulo, f.FiltroSaldoAnt,
                    f.FiltroMov, CDS, Contexto);
    }

    // This is the reading order, set once all lines are in; Localiza searches by its own field
    // list.
    CDS.setIndexFieldNames("UG;ADM;SEQ;FONGRUPO;GRUPO;TITULO;VINGRUPO;VINCODIGO");
    if (!CDS.active()) CDS.open();
    Contexto.Guarda(chave, CDS);
}

void TEnsinoQ4::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& q4 = Resultado.conjuntos.at(0);
    GeraQuadro(Contexto, *q4.dados);
    q4.colunasTexto = {{"UG", "Órgão"},        {"FONGRUPO", "Fonte"},
                       {"GRUPO", "Grupo"},     {"TITULO", "Título"},
                       {"VINGRUPO", "Código"}, {"VINCODIGO", "Aplicação"},
                       {"CONTA", "Conta"},     {"SALDO_ANT", "Saldo Ex. Anterior"},
                       {"TIPOANT", "D/C"},     {"ENTRADAS", "Entradas"},
                       {"SAIDAS", "Saídas"},   {"SALDO", "Saldo Atual"},
                       {"TIPO", "D/C"}};
}

}  // namespace edumetra::statements
