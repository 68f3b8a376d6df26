#include "statements/UClasseEnsinoQuadro51.h"

#include <cctype>
#include <stdexcept>

#include "core/funcoes.h"
#include "statements/CamposQuadros.h"
#include "platform/db/Statement.h"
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
db::Date trintaEUmDeJaneiro(const std::string& exercicio) {
    bool digitos = exercicio.size() == 4;
    for (char c : exercicio) digitos = digitos && std::isdigit(static_cast<unsigned char>(c));
    if (!digitos) throw std::invalid_argument("Exercício inválido: '" + exercicio + "'");
    return {std::stoi(exercicio), 1, 31};
}

// Sum of a column over the rows that pass the filter (null counts as 0).
double soma(RowSet& q, const std::string& filtro, const char* campo) {
    q.setFilter(filtro);
    q.setFiltered(true);
    double total = 0;
    for (q.first(); !q.eof(); q.next()) total += q.value(campo).asDouble();
    q.setFiltered(false);
    return total;
}

// The share of the resources to apply; left empty when there is nothing to apply.
void percentual(RowSet& cds, const char* campo, double valor) {
    if (TEnsinoQ51::TotalAplicar != 0)
        cds.setValue(campo, round2(valor / TEnsinoQ51::TotalAplicar * 100));
}

struct Execucao {
    double empenhado = 0, liquidado = 0, pago = 0;
};

void gravaExecucao(RowSet& cds, const Execucao& v) {
    cds.setValue("EMPENHADO", round2(v.empenhado));
    percentual(cds, "EMPENHADO_PER", v.empenhado);
    cds.setValue("LIQUIDADO", round2(v.liquidado));
    percentual(cds, "LIQUIDADO_PER", v.liquidado);
    cds.setValue("PAGO", round2(v.pago));
    percentual(cds, "PAGO_PER", v.pago);
}

Execucao somaExecucao(RowSet& q, const std::string& filtro) {
    return {soma(q, filtro, "EMPENHADO"), soma(q, filtro, "LIQUIDADO"), soma(q, filtro, "PAGO")};
}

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

double TEnsinoQ51::SaldoAnterior(db::Connection& Conexao) {
    const db::Date limite = trintaEUmDeJaneiro(Periodo.Exercicio);
    db::Transaction tr = Conexao.begin(db::Isolation::Snapshot);
    double saldo = 0;
    {
        db::Statement st(tr, consultaSaldoFundef());
        st.bind("DATALIMITE", limite);
        st.execute();
        if (st.next() && !st[0].isNull()) saldo = st[0].asDouble();
        st.closeCursor();
    }
    tr.commit();
    return round2(saldo / Periodo.Divisor);
}

void TEnsinoQ51::GeraQuadroA(db::Connection& Conexao, RowSet& CDS) {
    preparaConjunto(CDS, DefineCamposValor);
    const double S = SaldoAnterior(Conexao);

    TEnsinoQ2::Periodo = Periodo;
    RowSet q2("cdsQ2");
    TEnsinoQ2::GeraQuadro(Conexao, q2, kTipoQ2);
    const double R = soma(q2, kRendimentoFundefQ2, "ACUMULADO");

    LinhaValor(1, "SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES", S, CDS);
    LinhaValor(2, "RECEITA DE APLICAÇÕES FINANCEIRAS NO EXERCÍCIO", round2(R), CDS);
    LinhaValor(3, "TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO", round2(R + S), CDS);
    TotalAplicar = R + S;
    CDS.setIndexFieldNames("ORDEM");
}

void TEnsinoQ51::MontaLinha(const LinhaQ51B& linha, RowSet& Q, RowSet& CDS) {
    const Execucao v = somaExecucao(Q, linha.execucao);
    iniciaLinha(CDS, linha.ordem, linha.grupo, linha.subgrupo, linha.titulo);
    if (!linha.dotacao.empty()) {
        const double dotacao = soma(Q, linha.dotacao, "ATUALIZADO");
        CDS.setValue("DOTACAO", round2(dotacao));
        percentual(CDS, "DOTACAO_PER", dotacao);
    }
    gravaExecucao(CDS, v);
    CDS.post();
}

void TEnsinoQ51::MontaLinhaLiquida(const LinhaLiquidaQ51& linha, RowSet& Q, RowSet& CDS) {
    const Execucao minuendo = somaExecucao(Q, linha.minuendo);
    const Execucao deducoes = somaExecucao(Q, linha.deducoes);
    const Execucao liquido{minuendo.empenhado - deducoes.empenhado,
                           minuendo.liquidado - deducoes.liquidado, minuendo.pago - deducoes.pago};
    if (linha.ordem == 30) TotalEmpenhadoLiquido = liquido.empenhado;
    iniciaLinha(CDS, linha.ordem, kGrupoLiquidasQ51, "", linha.titulo);
    gravaExecucao(CDS, liquido);
    CDS.post();
}

void TEnsinoQ51::GeraQuadroB(db::Connection& Conexao, RowSet& CDS) {
    preparaConjunto(CDS, defineCamposAplicacao);
    CDS.setIndexFieldNames("");

    TEnsinoQ3::Periodo = Periodo;
    RowSet q3("cdsQ3");
    TEnsinoQ3::GeraQuadro(Conexao, q3, "");
    for (const auto& linha : linhasAplicacaoQ51()) MontaLinha(linha, q3, CDS);

    RowSet aplicadas("cdsAplicadas");
    aplicadas.copyFrom(CDS);
    for (const auto& linha : linhasLiquidasQ51()) MontaLinhaLiquida(linha, aplicadas, CDS);
}

void TEnsinoQ51::GeraQuadroC(db::Connection& /*Conexao*/, RowSet& CDS) {
    preparaConjunto(CDS, DefineCamposValor);
    LinhaValor(1, "SALDO PENDENTE DE APLICAÇÃO", round2(TotalAplicar - TotalEmpenhadoLiquido), CDS);
}

}  // namespace edumetra::statements
