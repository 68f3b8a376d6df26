/*
 * Computes the FUNDEB statement in five parts: receipts (A), gain or loss against the amounts
 * withheld (B), application of the receipts (C) and the spending measured against the VAAT
 * complementation (D and E). The parts take their figures from the row sets of Quadros 1, 2 and 3,
 * summed through filters, rather than querying the ledger here. Calcula drives them in order,
 * passes the totals of A on to C, and publishes the VAAT amount collected as a label and a total.
 */
#include "statements/UClasseEnsinoQuadro5.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "statements/CalculosQuadros.h"
#include "statements/CamposQuadros.h"
#include "statements/FiltrosQuadro5.h"
#include "statements/FormatoValor.h"
#include "statements/SomasFiltradas.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "statements/UClasseEnsinoQuadro3.h"

namespace edumetra::statements {

using core::round2;
using rowset::FieldType;
using rowset::RowSet;

namespace {

// A currency amount: four decimal places.
double moeda(double valor) { return std::round(valor * 10000.0) / 10000.0; }

// Rounds only what is stored, so callers can pass raw sums and keep the full precision for their
// own totals.
void linhaA(RowSet& cds, int ordem, const std::string& grupo, const std::string& subgrupo,
            const std::string& titulo, double valor1, double valor2) {
    cds.append();
    cds.setValue("ORDEM", ordem);
    cds.setValue("GRUPO", grupo);
    cds.setValue("SUBGRUPO", subgrupo);
    cds.setValue("TITULO", titulo);
    cds.setValue("VALOR1", round2(valor1));
    cds.setValue("VALOR2", round2(valor2));
    cds.post();
}

// Leaves the appended row open: the caller sets its values and must then post it.
void linhaB(RowSet& cds, int ordem, const std::string& grupo, const std::string& coluna1,
            const std::string& coluna2) {
    cds.append();
    cds.setValue("ORDEM", ordem);
    cds.setValue("GRUPO", grupo);
    cds.setValue("COLUNA1", coluna1);
    cds.setValue("COLUNA2", coluna2);
}

const char* const kReceitasFundeb = "RECEITAS DO FUNDEB";
const char* const kAplicacaoMinima = "APLICAÇÃO MÍNIMA - PROFISSIONAIS DA EDUCAÇÃO BÁSICA";

}  // namespace

// Each amount field is paired with a percentage field named by the suffix "_PER";
// GeraAplicacaoVAAT builds the same names when it fills them.
void TEnsinoQ5::DefineCamposVAAT(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("ORDEM", FieldType::Integer);
    CDS.addField("TITULO", FieldType::Text, 255);
    for (const char* campo : {"EMPENHADO", "LIQUIDADO", "PAGO"}) {
        CDS.addField(campo, FieldType::Double);
        CDS.addField(std::string(campo) + "_PER", FieldType::Double);
    }
}

// Writes ten rows, eight of receipts and two derived from them, and returns the running totals
// unrounded, with and without VAAR.
TEnsinoQ5::Receitas TEnsinoQ5::GeraQuadroA(ContextoCalculo& Contexto, RowSet& CDS) {
    preparaConjunto(CDS, defineCamposReceitas);
    RowSet M("cdsQ5Receitas"), K("cdsQ5Complementacao");
    TEnsinoQ2::GeraQuadro(Contexto, M, Contexto.TipoQuadro2());
    TEnsinoQ2::GeraQuadro2(Contexto, K);

    Receitas t;
    // Lines 1 and 2 add their sums to the totals before rounding, lines 3 to 8 their stored
    // values; lines 7 and 8 (VAAR) count only in the totals with VAAR.
    auto acumula = [&t](int ordem, double previsto, double arrecadado) {
        t.ReceitaPrevista += previsto;
        t.ReceitaArrecadada += arrecadado;
        if (ordem > 6) return;
        t.ReceitaPrevistaSemVAAR += previsto;
        t.ReceitaArrecadadaSemVAAR += arrecadado;
    };
    // Only writes the row; adding to the totals is a separate call because the rounding differs
    // between the lines.
    auto receita = [&](int ordem, const std::string& titulo, double previsto, double arrecadado) {
        linhaA(CDS, ordem, kReceitasFundeb, "RECEITAS", titulo, previsto, arrecadado);
    };

    // The sums come back in this order: index 0 is the forecast, index 1 the amount collected.
    const std::vector<std::string> colunas = {"PREV_ATUAL", "ACUMULADO"};
    auto s = somaFiltrada(M, kQ5TransferenciasFundeb, colunas);
    receita(1, "Impostos e Transf. de Impostos - Principal (I)", s[0], s[1]);
    acumula(1, s[0], s[1]);
    s = somaFiltrada(M, kQ5AplicacoesFundeb, colunas);
    receita(2, "Impostos e Transf. Impostos - Rend. Aplic. Financ. (II)", s[0], s[1]);
    acumula(2, s[0], s[1]);

    struct Complementacao {
        const char* filtro;
        const char* principal;
        const char* rendimento;
    };
    // The order fixes the line numbers: VAAF takes 3 and 4, VAAT 5 and 6, VAAR 7 and 8. VAAR must
    // stay last, since acumula leaves it out by line number alone.
    const Complementacao complementacoes[] = {
        {kQ5ComplementacaoVAAF, "Complementação União - VAAF - Principal (III)",
         "Comp. União - VAAF - Rend. Aplic. Financ. (IV)"},
        {kQ5ComplementacaoVAAT, "Complementação União - VAAT - Principal (V)",
         "Comp. União - VAAT - Rend. Aplic. Financ. (VI)"},
        {kQ5ComplementacaoVAAR, "Complementação União - VAAR - Principal (VII)",
         "Comp. União - VAAR - Rend. Aplic. Financ. (VIII)"}};
    int ordem = 3;
    for (const auto& c : complementacoes) {
        // A complementation without a row counts as four zeros, so both of its lines still appear.
        // Values 0 and 1 are the principal, 2 and 3 the financial income.
        const auto v = valoresPrimeiraLinha(
                           K, c.filtro, {"PREV_ATUAL", "ACUMULADO", "PREV_ATUALF", "ACUMULADOF"})
                           .value_or(std::vector<double>(4, 0.0));
        receita(ordem, c.principal, v[0], v[1]);
        // The number advances only after the row and its total have both used it: the first pass
        // writes 3, then 4, and leaves 5 for the next.
        acumula(ordem++, round2(v[0]), round2(v[1]));
        receita(ordem, c.rendimento, v[2], v[3]);
        acumula(ordem++, round2(v[2]), round2(v[3]));
    }

    linhaA(CDS, 9, kAplicacaoMinima, "APLICAÇÕES",
           "Receitas FUNDEB, exceto VAAR (I+II+III+IV+V+VI)", t.ReceitaPrevistaSemVAAR,
           t.ReceitaArrecadadaSemVAAR);
    // The 70% is taken from the unrounded total and rounded when stored: 1,000,000.00 gives
    // 700,000.00.
    linhaA(CDS, 10, kAplicacaoMinima, "APLICAÇÕES",
           "PROFISSIONAIS EDUCAÇÃO BÁSICA*(70%,exceto VAAR)", t.ReceitaPrevistaSemVAAR * 70 / 100,
           t.ReceitaArrecadadaSemVAAR * 70 / 100);
    return t;
}

// Adds principal and financial income of the VAAT row (SEQ 23), or returns 0 when there is no such
// row. Each part is rounded to four places before the sum: 10.00004 twice gives 20.0000, while
// adding first would give 20.0001.
double TEnsinoQ5::ARRECADADO_VAAT(ContextoCalculo& Contexto) {
    RowSet K("cdsQ5VAAT");
    TEnsinoQ2::GeraQuadro2(Contexto, K);
    const auto v = valoresPrimeiraLinha(K, "SEQ = 23", {"ACUMULADO", "ACUMULADOF"});
    K.close();
    if (!v) return 0;
    return moeda(moeda((*v)[0]) + moeda((*v)[1]));
}

// Compares the FUNDEB transfers received with the amounts withheld. The withheld sum is expected
// to be negative: rows 1 and 2 show it without its sign, while row 3 needs the sign.
void TEnsinoQ5::GeraQuadroB(ContextoCalculo& Contexto, RowSet& CDS) {
    preparaConjunto(CDS, defineCamposResultado);
    RowSet Q("cdsQ5Quadro1"), M("cdsQ5Receitas");
    TEnsinoQ1::GeraQuadro(Contexto, Q);
    TEnsinoQ2::GeraQuadro(Contexto, M, Contexto.TipoQuadro2());

    const auto retido = somaFiltrada(Q, kQ5Retencoes, {"PREV_ATUAL", "ACUMULADO"});
    const double Rp = retido[0], Ra = retido[1];
    const double T = somaFiltrada(M, kQ5TransferenciasRecebidas, {"ACUMULADO"})[0];
    auto absoluto = [](double v) { return std::fabs(round2(v)); };

    linhaB(CDS, 1, "RETENÇÕES AO FUNDEB", "Prev. Atualizada", "Retido até Período");
    CDS.setValue("VALOR1", absoluto(Rp));
    CDS.setValue("VALOR2", absoluto(Ra));
    CDS.post();
    linhaB(CDS, 2, "APURAÇÃO DO RESULTADO DO FUNDEB ATÉ O PERÍODO", "Transferências Recebidas",
           "Retenções");
    CDS.setValue("VALOR1", absoluto(T));
    CDS.setValue("VALOR2", absoluto(Ra));
    CDS.post();
    // Adding the negative withheld sum gives received minus withheld: 1,000.00 and -800.00 give
    // 200.00, a gain; 500.00 and -800.00 give -300.00, a loss. A result of exactly zero takes the
    // loss label.
    const double resultado = T + Ra;
    linhaB(CDS, 3, "Diferenças", "",
           resultado > 0 ? "Recebido - Retido: (GANHO)" : "Recebido - Retido: (PERDA)");
    CDS.setValue("VALOR2", round2(resultado));
    CDS.post();
}

// Shared by parts D and E, which differ only in title and expenditure filter. Writes a single row
// with the committed, settled and paid sums and the share of the VAAT collected that each
// represents.
void TEnsinoQ5::GeraAplicacaoVAAT(ContextoCalculo& Contexto, RowSet& CDS, const std::string& Titulo,
                                  const std::string& Condicao) {
    preparaConjunto(CDS, &TEnsinoQ5::DefineCamposVAAT);
    const double VAAT = ARRECADADO_VAAT(Contexto);
    RowSet S("cdsQ5Despesas");
    // The empty argument keeps the expenditure that Quadro 3's own report excludes. It is also
    // part of the key the rows are stored under, so the two variants never replace each other.
    TEnsinoQ3::GeraQuadro(Contexto, S, "");
    const std::vector<std::string> campos = {"EMPENHADO", "LIQUIDADO", "PAGO"};
    const auto somas = somaFiltrada(S, Condicao, campos);

    CDS.append();
    CDS.setValue("QUADRO", 5);
    CDS.setValue("ORDEM", 1);
    CDS.setValue("TITULO", Titulo);
    for (std::size_t i = 0; i < campos.size(); ++i) {
        CDS.setValue(campos[i], round2(somas[i]));
        // Without VAAT receipts the percentage is left unset, which avoids a division by zero.
        // Otherwise 150.00 spent out of 1,000.00 gives 15.00.
        if (VAAT != 0) CDS.setValue(campos[i] + "_PER", round2(somas[i] / VAAT * 100));
    }
    CDS.post();
}

void TEnsinoQ5::GeraQuadroD(ContextoCalculo& Contexto, RowSet& CDS) {
    GeraAplicacaoVAAT(Contexto, CDS, "Complementação da União VAAT - Despesas de Capital",
                      filtroVAATCapital());
}

void TEnsinoQ5::GeraQuadroE(ContextoCalculo& Contexto, RowSet& CDS) {
    GeraAplicacaoVAAT(Contexto, CDS, "Complementação da União VAAT", filtroVAATInfantil());
}

// The result's row sets are taken by position, 0 to 4 for parts A to E, so the catalogue must list
// them in that order; parts B, D and E do not depend on one another.
void TEnsinoQ5::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& a = Resultado.conjuntos.at(0);
    ConjuntoQuadro& b = Resultado.conjuntos.at(1);
    ConjuntoQuadro& c = Resultado.conjuntos.at(2);
    ConjuntoQuadro& d = Resultado.conjuntos.at(3);
    ConjuntoQuadro& e = Resultado.conjuntos.at(4);
    // Part A first: part C measures its percentages against A's receipt totals.
    const Receitas receitas = GeraQuadroA(Contexto, *a.dados);
    GeraQuadroB(Contexto, *b.dados);
    GeraQuadroC(Contexto, *c.dados, receitas);
    GeraQuadroD(Contexto, *d.dados);
    GeraQuadroE(Contexto, *e.dados);
    const double vaat = ARRECADADO_VAAT(Contexto);

    // ORDEM and SUBGRUPO stay in the row set but are left out of the text export.
    a.colunasTexto = {{"GRUPO", "Grupo"},
                      {"TITULO", "Receitas"},
                      {"VALOR1", "Previsão Atualizada"},
                      {"VALOR2", "Arrecadação até o Período"}};
    b.colunasTexto = colunasResultado();
    c.colunasTexto = colunasAplicacao();
    d.colunasTexto = colunasExecucao();
    e.colunasTexto = colunasExecucao();
    // The same amount is published twice: as formatted text for the label and as a plain number in
    // the totals.
    Resultado.labels.emplace_back("PP_VAAT_ARRECADADO", formataValorBR(vaat));
    Resultado.totais["ARRECADADO_VAAT"] = vaat;
}

}  // namespace edumetra::statements
