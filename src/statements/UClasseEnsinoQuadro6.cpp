/*
 * Measures education expenditure against the municipality's tax revenue. GeraQuadroA sums the
 * revenue from Quadro 1 and returns two unrounded totals in a Receitas, which GeraQuadroB turns
 * into the 25 % minimum and GeraQuadroC uses as the base of its percentages. Part C appends
 * expenditure and deduction lines from Quadros 1, 2, 3 and 5, then derives the net lines from a
 * copy of those rows. Each Linha method appends and posts one row.
 */
#include "statements/UClasseEnsinoQuadro6.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "statements/CalculosQuadros.h"
#include "statements/CamposQuadros.h"
#include "statements/FiltrosQuadro6.h"
#include "statements/SomasFiltradas.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "statements/UClasseEnsinoQuadro3.h"
#include "statements/UClasseEnsinoQuadro5.h"

namespace edumetra::statements {

using core::round2;
using rowset::FieldType;
using rowset::RowSet;

namespace {

const char* const kReceitasImpostos = "RECEITAS DE IMPOSTOS";
const char* const kDespesasTotais = "DESPESAS TOTAIS";
const char* const kDeducoes = "DEDUÇÕES";
const char* const kDespesasLiquidas = "DESPESAS LÍQUIDAS";
const char* const kGanhos = "(-) Ganhos de Aplicações Financeiras";
const char* const kFundebRetido = "FUNDEB RETIDO E NÃO APLICADO NO RETORNO";

// This order is a contract: the vectors passed to gravaExecucao hold their amounts in the same
// positions, and somaFiltrada and valoresPrimeiraLinha are asked for the columns in it.
const std::vector<std::string> kExecucao = {"EMPENHADO", "LIQUIDADO", "PAGO"};

// The amount and, when the base is not 0, its percentage of the base (from the unrounded
// amount).
void gravaMontante(RowSet& cds, const std::string& campo, double valor, double base) {
    cds.setValue(campo, round2(valor));
    // An amount of 30 on a base of 200 gives 15. On a base of 0 the percentage field is left
    // unwritten.
    if (base != 0) cds.setValue(campo + "_PER", round2(valor / base * 100));
}

// The appropriation is a forecast, so it is compared with the forecast revenue, while
// gravaExecucao compares with the revenue collected.
void gravaDotacao(RowSet& cds, double valor, const TEnsinoQ6::Receitas& r) {
    gravaMontante(cds, "DOTACAO", valor, r.ReceitaImpostosPrevista);
}

// The three execution amounts, with their percentages of the collected tax revenue.
void gravaExecucao(RowSet& cds, const std::vector<double>& valores, const TEnsinoQ6::Receitas& r) {
    for (std::size_t i = 0; i < kExecucao.size(); ++i)
        gravaMontante(cds, kExecucao[i], valores[i], r.ReceitaImpostosArrecadada);
}

void iniciaLinha(RowSet& cds, int ordem, const std::string& grupo, const std::string& subgrupo,
                 const std::string& titulo) {
    cds.append();
    cds.setValue("QUADRO", 6);
    cds.setValue("ORDEM", ordem);
    cds.setValue("GRUPO", grupo);
    cds.setValue("SUBGRUPO", subgrupo);
    cds.setValue("TITULO", titulo);
}

// The part of the FUNDEB base the FUNDEB expenditure has not covered (0 when it has).
double naoAplicado(double base, double despesa) { return despesa < base ? base - despesa : 0; }

}  // namespace

// Runs one filtered sum over Quadro 1 per revenue line, writes the rounded amounts and accumulates
// the unrounded ones for the other parts.
TEnsinoQ6::Receitas TEnsinoQ6::GeraQuadroA(ContextoCalculo& Contexto, RowSet& CDS) {
    preparaConjunto(CDS, defineCamposReceitas);
    RowSet Q("cdsQ6Quadro1");
    TEnsinoQ1::GeraQuadro(Contexto, Q);

    Receitas r;
    for (const auto& l : linhasReceitaQ6()) {
        const auto s = somaFiltrada(Q, l.condicao, {"PREV_ATUAL", "ACUMULADO"});
        CDS.append();
        CDS.setValue("ORDEM", l.ordem);
        CDS.setValue("GRUPO", kReceitasImpostos);
        CDS.setValue("SUBGRUPO", l.subgrupo);
        CDS.setValue("TITULO", l.titulo);
        CDS.setValue("VALOR1", round2(s[0]));
        CDS.setValue("VALOR2", round2(s[1]));
        CDS.post();
        // A line not marked as base is still shown, but stays out of both totals and so out of the
        // minimum and the percentages.
        if (!l.base) continue;
        r.ReceitaImpostosPrevista += s[0];
        r.ReceitaImpostosArrecadada += s[1];
    }
    return r;
}

// Works from the totals alone: a forecast of 1000 and a collection of 800 give 250 and 200.
void TEnsinoQ6::GeraQuadroB(ContextoCalculo& /*Contexto*/, RowSet& CDS, const Receitas& r) {
    preparaConjunto(CDS, defineCamposResultado);
    CDS.append();
    CDS.setValue("ORDEM", 1);
    CDS.setValue("GRUPO", "APLICAÇÃO MÍNIMA CONSTITUCIONAL");
    CDS.setValue("COLUNA1", "Prev. Atualizada (no Exer)");
    CDS.setValue("COLUNA2", "Até Período (Arrec.)");
    CDS.setValue("VALOR1", round2(r.ReceitaImpostosPrevista * 25 / 100));
    CDS.setValue("VALOR2", round2(r.ReceitaImpostosArrecadada * 25 / 100));
    CDS.post();
}

// Appropriation and execution have separate conditions, so the two groups of columns in one row
// may come from different rows of Quadro 3.
void TEnsinoQ6::LinhaDespesa(int Ordem, const std::string& Titulo, const std::string& Dotacao,
                             const std::string& Execucao, RowSet& D, const Receitas& r,
                             RowSet& CDS) {
    const double dotacao = somaFiltrada(D, Dotacao, {"ATUALIZADO"})[0];
    const auto execucao = somaFiltrada(D, Execucao, kExecucao);
    iniciaLinha(CDS, Ordem, kDespesasTotais, "TOTAL", Titulo);
    gravaDotacao(CDS, dotacao, r);
    gravaExecucao(CDS, execucao, r);
    CDS.post();
}

// The retention is taken as a positive amount whatever the sign of its sum in Quadro 1. The
// absolute value applies to the sum, so rows of opposite sign offset each other first.
void TEnsinoQ6::LinhaRetencao(ContextoCalculo& Contexto, const Receitas& r, RowSet& CDS) {
    RowSet Q("cdsQ6Quadro1");
    TEnsinoQ1::GeraQuadro(Contexto, Q);
    const auto s = somaFiltrada(Q, kQ6RetencoesFundeb, {"PREV_ATUAL", "ACUMULADO"});
    const double retido = std::fabs(s[1]);

    iniciaLinha(CDS, 3, kDespesasTotais, "TOTAL", "RETENÇÃO AO FUNDEB");
    gravaDotacao(CDS, std::fabs(s[0]), r);
    // The retention has no stages of its own, so the collected amount is repeated in all three and
    // enters a net line equally at each.
    gravaExecucao(CDS, {retido, retido, retido}, r);
    CDS.post();
}

// The income is repeated in the three stages so that a net line can deduct it from each. No
// appropriation is written for this line.
void TEnsinoQ6::LinhaGanhos(int Ordem, const std::string& Subgrupo, const std::string& Condicao,
                            RowSet& M, const Receitas& r, RowSet& CDS) {
    const double ganhos = somaFiltrada(M, Condicao, {"ACUMULADO"})[0];
    iniciaLinha(CDS, Ordem, kDeducoes, Subgrupo, kGanhos);
    gravaExecucao(CDS, {ganhos, ganhos, ganhos}, r);
    CDS.post();
}

void TEnsinoQ6::LinhaFundebRetido(ContextoCalculo& Contexto, const Receitas& r, RowSet& CDS) {
    // Only Quadro 5's parts B and C: without part A's receipt totals part C has no
    // percentages, and they are not read here.
    RowSet B("cdsQ6FundebB"), C("cdsQ6FundebC");
    TEnsinoQ5::GeraQuadroB(Contexto, B);
    TEnsinoQ5::GeraQuadroC(Contexto, C, TEnsinoQ5::Receitas{});

    // Transfers received (R) and retentions (T), both positive; received less retained (G).
    const auto RT = valoresPrimeiraLinha(B, "ORDEM = 2", {"VALOR1", "VALOR2"})
                        .value_or(std::vector<double>{0, 0});
    // A line absent from part B counts as zero, here and for the transfers above.
    const double G =
        valoresPrimeiraLinha(B, "ORDEM = 3", {"VALOR2"}).value_or(std::vector<double>{0})[0];
    const auto X = valoresPrimeiraLinha(C, "ORDEM = 1", kExecucao)
                       .value_or(std::vector<double>(kExecucao.size(), 0.0));
    // With a gain the retention is the base, otherwise the transfers received.
    const double base = G > 0 ? RT[1] : RT[0];

    std::vector<double> valores;
    valores.reserve(X.size());
    // Each stage is compared with the base separately. With 1000 received and 800 retained the
    // gain is 200 and the base 800: spending 750 leaves 50 not applied, spending 900 leaves 0.
    // With 700 received and 800 retained there is no gain, so the base is 700.
    for (double despesa : X) valores.push_back(naoAplicado(base, despesa));
    iniciaLinha(CDS, 25, kDeducoes, kFundebRetido, kFundebRetido);
    gravaExecucao(CDS, valores, r);
    CDS.post();
}

// Both conditions select rows of Linhas, the lines appended earlier, not of a source Quadro. The
// difference may be negative and is stored as it comes.
void TEnsinoQ6::LinhaLiquida(int Ordem, const std::string& Titulo, const std::string& Minuendo,
                             const std::string& Deducao, RowSet& Linhas, const Receitas& r,
                             RowSet& CDS) {
    const auto bruto = somaFiltrada(Linhas, Minuendo, kExecucao);
    const auto deduzido = somaFiltrada(Linhas, Deducao, kExecucao);
    std::vector<double> liquido;
    for (std::size_t i = 0; i < kExecucao.size(); ++i) liquido.push_back(bruto[i] - deduzido[i]);
    iniciaLinha(CDS, Ordem, kDespesasLiquidas, "TOTAL", Titulo);
    gravaExecucao(CDS, liquido, r);
    CDS.post();
}

// Every deduction must be appended before the copy for the net lines is made, since a line added
// later would be missing from them without any error.
void TEnsinoQ6::GeraQuadroC(ContextoCalculo& Contexto, RowSet& CDS, const Receitas& r) {
    preparaConjunto(CDS, defineCamposAplicacao);
    RowSet D("cdsQ6Despesas");
    TEnsinoQ3::GeraQuadro(Contexto, D, "");
    LinhaDespesa(2, "EDUCAÇÃO INFANTIL", dotacaoInfantilQ6(), execucaoInfantilQ6(), D, r, CDS);
    LinhaDespesa(1, "ENSINO FUNDAMENTAL", dotacaoFundamentalQ6(), execucaoFundamentalQ6(), D, r,
                 CDS);
    LinhaRetencao(Contexto, r, CDS);

    RowSet M("cdsQ6Receitas");
    TEnsinoQ2::GeraQuadro(Contexto, M, Contexto.TipoQuadro2());
    LinhaGanhos(20, "ENSINO INFANTIL", kQ6GanhosInfantil, M, r, CDS);
    LinhaGanhos(10, "ENSINO FUNDAMENTAL", kQ6GanhosFundamental, M, r, CDS);
    LinhaFundebRetido(Contexto, r, CDS);

    // The net lines read the stored (rounded) amounts of the six lines above.
    RowSet linhas("cdsQ6Linhas");
    linhas.copyFrom(CDS);
    // The copy does not grow while this loop appends to CDS, so a net line cannot pick up an
    // earlier one, and the filtering does not disturb the output rows.
    for (const auto& l : linhasLiquidasQ6())
        LinhaLiquida(l.ordem, l.titulo, l.minuendo, l.deducao, linhas, r, CDS);
}

// Row sets are matched to parts by position; at() throws if there are fewer than three.
void TEnsinoQ6::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& a = Resultado.conjuntos.at(0);
    ConjuntoQuadro& b = Resultado.conjuntos.at(1);
    ConjuntoQuadro& c = Resultado.conjuntos.at(2);
    // Part A first: parts B and C read the tax revenue totals it leaves.
    const Receitas receitas = GeraQuadroA(Contexto, *a.dados);
    GeraQuadroB(Contexto, *b.dados, receitas);
    GeraQuadroC(Contexto, *c.dados, receitas);
    a.colunasTexto = {{"SUBGRUPO", "Subgrupo"},
                      {"TITULO", "Receitas"},
                      {"VALOR1", "Previsão Atualizada"},
                      {"VALOR2", "Arrecadação até o Período"}};
    b.colunasTexto = colunasResultado();
    c.colunasTexto = colunasAplicacao();
}

}  // namespace edumetra::statements
