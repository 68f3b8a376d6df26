/*
 * Computes the FUNDEF carry-over statement as a chain of three parts that share one Totais.
 * GeraQuadroA adds a balance read by SQL to the financial income found in Quadro 2 and returns the
 * total to apply; GeraQuadroB measures Quadro 3 expenditure against that total and stores the net
 * committed amount; GeraQuadroC subtracts the second figure from the first. The parts must run in
 * that order, as Calcula does. Sums are taken by filtering scratch row sets in memory.
 */
#include "statements/UClasseEnsinoQuadro51.h"

#include <stdexcept>

#include "core/funcoes.h"
#include "platform/db/Statement.h"
#include "statements/CalculosQuadros.h"
#include "statements/CamposQuadros.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "statements/UClasseEnsinoQuadro3.h"

namespace edumetra::statements {

using core::round2;
using rowset::FieldType;
using rowset::RowSet;

namespace {

// Forecast source given to Quadro 2 (the main data module's default); it does not change the
// collected amounts read here.
const char* const kTipoQ2 = "O";

// 31 January of the fiscal year; a year that is not four digits is refused.
db::Date trintaEUmDeJaneiro(int exercicio) {
    if (exercicio < 1000 || exercicio > 9999)
        throw std::invalid_argument("Exercício inválido: '" + std::to_string(exercicio) + "'");
    return {exercicio, 1, 31};
}

// Sum of a column over the rows that pass the filter (null counts as 0).
double soma(RowSet& q, const std::string& filtro, const char* campo) {
    // The filter replaces whatever the row set had, and the pass ends with filtering off and the
    // cursor past the last row, so callers must not rely on the current row of q afterwards.
    q.setFilter(filtro);
    q.setFiltered(true);
    double total = 0;
    for (q.first(); !q.eof(); q.next()) total += q.value(campo).asDouble();
    q.setFiltered(false);
    return total;
}

// The share of the resources to apply; left empty when there is nothing to apply.
void percentual(RowSet& cds, const char* campo, double valor, double totalAplicar) {
    // A zero total would divide by zero, so the field is not written at all. With 50 spent out of
    // 200 to apply the result is 25.
    if (totalAplicar != 0) cds.setValue(campo, round2(valor / totalAplicar * 100));
}

struct Execucao {
    double empenhado = 0, liquidado = 0, pago = 0;
};

void gravaExecucao(RowSet& cds, const Execucao& v, double totalAplicar) {
    cds.setValue("EMPENHADO", round2(v.empenhado));
    percentual(cds, "EMPENHADO_PER", v.empenhado, totalAplicar);
    cds.setValue("LIQUIDADO", round2(v.liquidado));
    percentual(cds, "LIQUIDADO_PER", v.liquidado, totalAplicar);
    cds.setValue("PAGO", round2(v.pago));
    percentual(cds, "PAGO_PER", v.pago, totalAplicar);
}

// Makes three filtered passes over q, one per stage, all with the same condition.
Execucao somaExecucao(RowSet& q, const std::string& filtro) {
    return {soma(q, filtro, "EMPENHADO"), soma(q, filtro, "LIQUIDADO"), soma(q, filtro, "PAGO")};
}

// Leaves the new row pending: the caller still has to write the amounts and post it.
void iniciaLinha(RowSet& cds, int ordem, const std::string& grupo, const std::string& subgrupo,
                 const std::string& titulo) {
    cds.append();
    cds.setValue("QUADRO", 5);
    cds.setValue("ORDEM", ordem);
    cds.setValue("GRUPO", grupo);
    cds.setValue("SUBGRUPO", subgrupo);
    cds.setValue("TITULO", titulo);
}

}  // namespace

void TEnsinoQ51::DefineCamposValor(RowSet& CDS) {
    CDS.addField("ORDEM", FieldType::Integer);
    CDS.addField("TITULO", FieldType::Text, 80);
    CDS.addField("VALOR", FieldType::Double);
}

void TEnsinoQ51::LinhaValor(int Ordem, const std::string& Titulo, double Valor, RowSet& CDS) {
    CDS.append();
    CDS.setValue("ORDEM", Ordem);
    CDS.setValue("TITULO", Titulo);
    CDS.setValue("VALOR", Valor);
    CDS.post();
}

// Balance of earlier years at the limit date, divided by the period's divisor so that it is in the
// same unit as the rest of the statement, then rounded. The year is checked before the query is
// prepared, so a bad one throws without touching the database.
double TEnsinoQ51::SaldoAnterior(ContextoCalculo& Contexto) {
    const db::Date limite = trintaEUmDeJaneiro(Contexto.Periodo().Exercicio);
    db::Transaction& tr = Contexto.Transacao();
    double saldo = 0;
    {
        db::Statement st(tr, consultaSaldoFundef());
        st.bind("DATALIMITE", limite);
        st.execute();
        // No row and a null sum both count as a zero balance.
        if (st.next()) saldo = st[0].optDouble().value_or(0.0);
        st.closeCursor();
    }
    return round2(saldo / Contexto.Periodo().Divisor);
}

TEnsinoQ51::Totais TEnsinoQ51::GeraQuadroA(ContextoCalculo& Contexto, RowSet& CDS) {
    preparaConjunto(CDS, DefineCamposValor);
    const double S = SaldoAnterior(Contexto);

    RowSet q2("cdsQ2");
    TEnsinoQ2::GeraQuadro(Contexto, q2, kTipoQ2);
    const double R = soma(q2, kRendimentoFundefQ2, "ACUMULADO");

    LinhaValor(1, "SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES", S, CDS);
    LinhaValor(2, "RECEITA DE APLICAÇÕES FINANCEIRAS NO EXERCÍCIO", round2(R), CDS);
    LinhaValor(3, "TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO", round2(R + S), CDS);
    CDS.setIndexFieldNames("ORDEM");
    return {R + S, 0};
}

void TEnsinoQ51::MontaLinha(const LinhaQ51B& linha, RowSet& Q, double TotalAplicar, RowSet& CDS) {
    const Execucao v = somaExecucao(Q, linha.execucao);
    iniciaLinha(CDS, linha.ordem, linha.grupo, linha.subgrupo, linha.titulo);
    // A line without an appropriation condition leaves DOTACAO and DOTACAO_PER unwritten instead
    // of showing zero.
    if (!linha.dotacao.empty()) {
        const double dotacao = soma(Q, linha.dotacao, "ATUALIZADO");
        CDS.setValue("DOTACAO", round2(dotacao));
        percentual(CDS, "DOTACAO_PER", dotacao, TotalAplicar);
    }
    gravaExecucao(CDS, v, TotalAplicar);
    CDS.post();
}

// Subtracts the deductions from the minuend stage by stage. Q holds lines already stored by
// MontaLinha, so the operands are rounded amounts.
double TEnsinoQ51::MontaLinhaLiquida(const LinhaLiquidaQ51& linha, RowSet& Q, double TotalAplicar,
                                     RowSet& CDS) {
    const Execucao minuendo = somaExecucao(Q, linha.minuendo);
    const Execucao deducoes = somaExecucao(Q, linha.deducoes);
    const Execucao liquido{minuendo.empenhado - deducoes.empenhado,
                           minuendo.liquidado - deducoes.liquidado, minuendo.pago - deducoes.pago};
    iniciaLinha(CDS, linha.ordem, kGrupoLiquidasQ51, "", linha.titulo);
    gravaExecucao(CDS, liquido, TotalAplicar);
    CDS.post();
    return liquido.empenhado;
}

void TEnsinoQ51::GeraQuadroB(ContextoCalculo& Contexto, RowSet& CDS, Totais& totais) {
    preparaConjunto(CDS, defineCamposAplicacao);
    CDS.setIndexFieldNames("");

    RowSet q3("cdsQ3");
    TEnsinoQ3::GeraQuadro(Contexto, q3, "");
    for (const auto& linha : linhasAplicacaoQ51()) MontaLinha(linha, q3, totais.TotalAplicar, CDS);

    // The net lines are computed from a copy taken before the first of them is appended. This
    // keeps them out of each other's sums, and keeps filtering and cursor moves away from CDS
    // while it is being extended.
    RowSet aplicadas("cdsAplicadas");
    aplicadas.copyFrom(CDS);
    for (const auto& linha : linhasLiquidasQ51()) {
        const double empenhado = MontaLinhaLiquida(linha, aplicadas, totais.TotalAplicar, CDS);
        if (linha.ordem == 30) totais.TotalEmpenhadoLiquido = empenhado;
    }
}

void TEnsinoQ51::GeraQuadroC(ContextoCalculo& /*Contexto*/, RowSet& CDS, const Totais& totais) {
    preparaConjunto(CDS, DefineCamposValor);
    // With 1000 to apply and 850 net committed the balance is 150; with 1100 committed it is -100,
    // since nothing clamps it at zero.
    LinhaValor(1, "SALDO PENDENTE DE APLICAÇÃO",
               round2(totais.TotalAplicar - totais.TotalEmpenhadoLiquido), CDS);
}

namespace {

std::vector<ColunaTexto> colunasValor() {
    return {{"TITULO", "Discriminação"}, {"VALOR", "Valor"}};
}

}  // namespace

// The three row sets are taken by position, and at() throws when the result holds fewer than
// three.
void TEnsinoQ51::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& a = Resultado.conjuntos.at(0);
    ConjuntoQuadro& b = Resultado.conjuntos.at(1);
    ConjuntoQuadro& c = Resultado.conjuntos.at(2);
    Totais totais = GeraQuadroA(Contexto, *a.dados);
    GeraQuadroB(Contexto, *b.dados, totais);
    GeraQuadroC(Contexto, *c.dados, totais);
    a.colunasTexto = colunasValor();
    b.colunasTexto = colunasAplicacao();
    c.colunasTexto = colunasValor();
}

}  // namespace edumetra::statements
