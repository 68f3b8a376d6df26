/*
 * Builds a two-part summary by running other statements into local row sets and copying chosen
 * figures out of them. For part A, four readers fill a BasesA, linhasA turns it into a fixed list
 * of lines with the derived minimums, and gravaLinhaA writes each one as formatted text. For part
 * B, three methods each run one source statement, and gravaLinhasB appends the lines that
 * linhasResumoB assigns to that source, matched by the row set's name. Calcula runs both parts and
 * splits part A over two of the result's sets.
 */
#include "statements/UClasseEnsinoQuadro9.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/funcoes.h"
#include "statements/CamposQuadros.h"
#include "statements/FiltrosQuadro8.h"
#include "statements/FormatoValor.h"
#include "statements/SomasFiltradas.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro5.h"
#include "statements/UClasseEnsinoQuadro51.h"
#include "statements/UClasseEnsinoQuadro6.h"
#include "statements/UClasseEnsinoQuadro7.h"

namespace edumetra::statements {

using core::round2;
using rowset::FieldType;
using rowset::RowSet;

namespace {

// A column of the first row that passes the filter; 0 when no row passes.
double valorLinha(RowSet& q, const std::string& filtro, const std::string& campo) {
    // One field is requested, so the fallback holds a single 0 and index 0 exists when no row
    // passes too.
    return valoresPrimeiraLinha(q, filtro, {campo}).value_or(std::vector<double>{0})[0];
}

// ---- part A ---------------------------------------------------------------------------

// The figures part A takes from the statements it runs.
struct BasesA {
    double proprios = 0, transferencias = 0, impostos = 0;  // Quadro 1 lines 2, 30, 50
    std::array<double, 8> fundeb{};                         // Quadro 5 A, ORDEM 1 to 8
    std::array<double, 3> fundef{};                         // Quadro 5.1 A, ORDEM 1 to 3
    double recebidos = 0, saldoAnterior = 0;                // Quadro 7, as positive amounts
};

// One printed line of part A. valor is nullopt for lines that carry only text, such as SEQ 5,
// which continues the title begun on SEQ 4.
struct LinhaA {
    int seq;
    const char* grupo;
    const char* titulo;
    std::optional<double> valor;
};

std::vector<LinhaA> linhasA(const BasesA& b) {
    const auto& f = b.fundeb;
    // Lines I to VI: the base of the 70 % and 90 % minimums (VAAR stays out).
    const double s = f[0] + f[1] + f[2] + f[3] + f[4] + f[5];
    const double t = b.fundef[2];
    const char* const kImpostos = "RECEITAS DE IMPOSTOS";
    const char* const kCf = "CONSTITUIÇÃO FEDERAL";
    const char* const kLei14113 = "LEI Nº 14.113, DE 25/12/2020";
    const char* const kLei9424 = "LEI Nº 9424, de 24/12/96";
    const char* const kVinculados = "RECURSOS VINCULADOS";
    return {
        {1, kImpostos, "Impostos Próprios", b.proprios},
        {2, kImpostos, "Transferências Constitucionais", b.transferencias},
        {3, kImpostos, "Total da Receita de Impostos", b.impostos},
        {4, kCf, "Aplicação mímima de 25% das Receitas de", b.impostos * 25 / 100},
        {5, kCf, "Impostos, conforme atigo 212", std::nullopt},
        {10, "FUNDEB", "Impostos e Transf. de Impostos - Principal (I)", f[0]},
        {11, "FUNDEB", "Impostos e Transf. de Impostos - Rend. Aplic. Financ. (II)", f[1]},
        {12, "FUNDEB", "Complementação União - VAAF - Principal (III)", f[2]},
        {13, "FUNDEB", "Compl. União - VAAF - Rend. Aplic. Financ. (IV)", f[3]},
        {14, "FUNDEB", "Complementação União - VAAT - Principal (V)", f[4]},
        {15, "FUNDEB", "Compl. União - VAAT - Rend. Aplic. Financ. (VI)", f[5]},
        {16, "FUNDEB", "Complementação União - VAAR - Principal (VII)", f[6]},
        {17, "FUNDEB", "Compl. União - VAAR - Rend. Aplic. Financ. (VIII)", f[7]},
        {18, "FUNDEB", "Total do FUNDEB", s + f[6] + f[7]},
        {20, kLei14113, "Magistério - art.26 - mínimo 70% (I+II+III+IV+V+VI)", s * 70 / 100},
        {21, kLei14113, "Aplicação total - art.25, §3º - mínima de 90% (I+II+III+IV+V+VI)",
         s * 90 / 100},
        {30, "FUNDEF", "Saldo de Exer.Anteriores", b.fundef[0]},
        {31, "FUNDEF", "Aplicações Financeiras", b.fundef[1]},
        {32, "FUNDEF", "Total do FUNDEF", t},
        {40, kLei9424, "Magistério - mínimo de 60%", t * 60 / 100},
        {41, kLei9424, "Total - 100% dos recursos", t},
        {50, kVinculados, "Recebidos no Exercício", b.recebidos},
        {51, kVinculados, "Saldo de Exer.Anteriores", b.saldoAnterior},
        {52, kVinculados, "Total de Rec.Vinculados", b.recebidos + b.saldoAnterior},
        {53, kVinculados, "APLICAÇÃO TOTAL DE 100% Eventual saldo não aplicado", std::nullopt},
        {54, kVinculados, "deverá ser aplicado no exercício seguinte", std::nullopt},
    };
}

// Quadro 1's lines 2, 30 and 50, column ACUMULADO.
void leQuadro1(ContextoCalculo& contexto, BasesA& b) {
    RowSet q("cdsQ1");
    TEnsinoQ1::GeraQuadro(contexto, q);
    b.proprios = valorLinha(q, " (SEQ = 0002) ", "ACUMULADO");
    b.transferencias = valorLinha(q, " (SEQ = 0030) ", "ACUMULADO");
    b.impostos = valorLinha(q, " (SEQ = 0050) ", "ACUMULADO");
}

// Quadro 5 part A, lines 1 to 8, column VALOR2.
void leQuadro5A(ContextoCalculo& contexto, BasesA& b) {
    RowSet q("cdsQ5A");
    TEnsinoQ5::GeraQuadroA(contexto, q);
    // ORDEM counts from 1 and the array from 0, so ORDEM 7 and 8 land in f[6] and f[7], the VAAR
    // pair that linhasA adds to the total but keeps out of the minimums.
    for (int ordem = 1; ordem <= 8; ++ordem)
        b.fundeb[ordem - 1] = valorLinha(q, " ORDEM = " + std::to_string(ordem), "VALOR2");
}

// Quadro 5.1 part A, lines 1 to 3, column VALOR.
void leQuadro51A(ContextoCalculo& contexto, BasesA& b) {
    RowSet q("cdsQ51A");
    TEnsinoQ51::GeraQuadroA(contexto, q);
    for (int ordem = 1; ordem <= 3; ++ordem)
        b.fundef[ordem - 1] = valorLinha(q, " ORDEM = " + std::to_string(ordem), "VALOR");
}

// Quadro 7's receipts and earlier-years balances over all its rows, printed positive.
void leQuadro7(ContextoCalculo& contexto, BasesA& b) {
    RowSet q("cdsQ7");
    TEnsinoQ7::GeraQuadro(contexto, q);
    // The sums come back in the order of the field names given, which is why position 0 is the
    // receipts and position 1 the balance.
    const auto somas = somaFiltrada(q, "SEQ = 1", {"ARRECADADO", "SALDO_ANT"});
    const double r = somas[0], s = somas[1];
    // The sign is dropped after the summing, not row by row, so rows of opposite sign offset each
    // other: -300 and 50 give -250, stored as 250.
    b.recebidos = r < 0 ? -r : r;
    b.saldoAnterior = s < 0 ? -s : s;
}

// Appends one line of part A. QUADRO is 0 on all of these lines, while part B's carry 2.
void gravaLinhaA(const LinhaA& linha, RowSet& cds) {
    cds.append();
    cds.setValue("QUADRO", 0);
    cds.setValue("SEQ", linha.seq);
    cds.setValue("GRUPO", linha.grupo);
    cds.setValue("TITULO", linha.titulo);
    // A line without a value gets empty text, which keeps it distinct from an amount of zero,
    // which is formatted like the others.
    cds.setValue("VALOR", linha.valor ? formataValorBR(round2(*linha.valor)) : std::string());
    cds.post();
}

// ---- part B ---------------------------------------------------------------------------

// The six columns, in the order of the row set.
const std::vector<std::string> kColunasB = {"EMPENHADO",     "EMPENHADO_PER", "LIQUIDADO",
                                            "LIQUIDADO_PER", "PAGO",          "PAGO_PER"};
using ExecucaoB = std::vector<double>;  // in the order of kColunasB

// Takes the six columns of the first matching row as they stand, or six zeros when none matches,
// so that gravaLinhaB still gets one value per column.
ExecucaoB linhaExecucao(RowSet& q, const std::string& filtro) {
    return valoresPrimeiraLinha(q, filtro, kColunasB).value_or(ExecucaoB(kColunasB.size(), 0));
}

// Adds up the matching rows column by column. It takes the same arguments as linhaExecucao, so
// either can be handed to gravaLinhasB.
ExecucaoB somaExecucao(RowSet& q, const std::string& filtro) {
    return somaFiltrada(q, filtro, kColunasB);
}

// Appends a row; without percentages their three fields stay empty.
void gravaLinhaB(const LinhaResumoB& linha, const ExecucaoB& v, RowSet& cds) {
    cds.append();
    cds.setValue("QUADRO", 2);
    cds.setValue("ORDEM", linha.ordem);
    cds.setValue("GRUPO", linha.grupo);
    cds.setValue("TITULO", linha.titulo);
    // Amounts sit at the even positions of kColunasB and their percentages at the odd ones, so a
    // line without percentages writes only positions 0, 2 and 4. Reordering that list would break
    // the pairing.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (linha.comPercentuais || i % 2 == 0) cds.setValue(kColunasB[i], round2(v[i]));
    cds.post();
}

// Appends the lines that read the row set `origem` (named as in linhasResumoB), each with
// the amounts `leitura` takes from it.
template <typename Leitura>
void gravaLinhasB(RowSet& origem, Leitura leitura, RowSet& cds) {
    // The set's name works as a key here: the names given to the row sets in the methods below
    // must equal the conjunto values, or their lines drop out of part B without an error. Within
    // one source, rows follow the order of linhasResumoB.
    for (const auto& linha : linhasResumoB())
        if (origem.name() == linha.conjunto) gravaLinhaB(linha, leitura(origem, linha.filtro), cds);
}

}  // namespace

// VALOR is a text field because amounts are stored already formatted and some lines have none.
void TEnsinoQ9::DefineCamposA(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("GRUPO", FieldType::Text, 100);
    CDS.addField("TITULO", FieldType::Text, 100);
    CDS.addField("VALOR", FieldType::Text, 25);
}

// Amounts stay numeric here, unlike in part A. The column fields are created from kColunasB, the
// same list gravaLinhaB writes through, so the names cannot drift apart.
void TEnsinoQ9::DefineCamposB(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("ORDEM", FieldType::Integer);
    CDS.addField("GRUPO", FieldType::Text, 255);
    CDS.addField("TITULO", FieldType::Text, 255);
    for (const auto& campo : kColunasB) CDS.addField(campo, FieldType::Double);
}

// Each reader runs a whole statement and fills its own fields of bases. All four must finish
// before linhasA, which derives every line in one go.
void TEnsinoQ9::GeraQuadroA(ContextoCalculo& Contexto, RowSet& CDS) {
    preparaConjunto(CDS, DefineCamposA);
    BasesA bases;
    leQuadro1(Contexto, bases);
    leQuadro5A(Contexto, bases);
    leQuadro51A(Contexto, bases);
    leQuadro7(Contexto, bases);
    for (const LinhaA& linha : linhasA(bases)) gravaLinhaA(linha, CDS);
    CDS.setIndexFieldNames("SEQ");
}

// Quadro 6 part C's net lines 30 to 32 (elementary, early-childhood, FUNDEB retention),
// percentages included.
void TEnsinoQ9::RecursosProprios(ContextoCalculo& Contexto, RowSet& CDS) {
    RowSet a("cdsQ6A"), b("cdsQ6B"), c("cdsQ6C");
    // Part A's rows are not read here; it runs first for the revenues it returns, which parts B
    // and C take as an argument.
    const TEnsinoQ6::Receitas receitas = TEnsinoQ6::GeraQuadroA(Contexto, a);
    TEnsinoQ6::GeraQuadroB(Contexto, b, receitas);
    TEnsinoQ6::GeraQuadroC(Contexto, c, receitas);
    // With somaExecucao, a filter that matches several rows of part C yields one line holding
    // their sum. The two methods below take the first matching row instead.
    gravaLinhasB(c, somaExecucao, CDS);
}

// Quadro 5 part C's net lines 41, 42, 43 and 40.
void TEnsinoQ9::Fundeb(ContextoCalculo& Contexto, RowSet& CDS) {
    RowSet a("cdsQ5A"), b("cdsQ5B"), c("cdsQ5C");
    // The returned revenues go to part C alone. Only the rows of c reach the summary; a and b are
    // dropped on return.
    const TEnsinoQ5::Receitas receitas = TEnsinoQ5::GeraQuadroA(Contexto, a);
    TEnsinoQ5::GeraQuadroB(Contexto, b);
    TEnsinoQ5::GeraQuadroC(Contexto, c, receitas);
    gravaLinhasB(c, linhaExecucao, CDS);
}

// Quadro 5.1 part B's net lines 31 (teaching staff) and 30 (total); part A runs first, since
// part B's percentages are of its total.
void TEnsinoQ9::FundefAnteriores(ContextoCalculo& Contexto, RowSet& CDS) {
    RowSet a("cdsQ51A"), b("cdsQ51B");
    TEnsinoQ51::Totais totais = TEnsinoQ51::GeraQuadroA(Contexto, a);
    TEnsinoQ51::GeraQuadroB(Contexto, b, totais);
    // The lines are picked from set cdsQ51B, so here it is part B's name that linhasResumoB has to
    // carry.
    gravaLinhasB(b, linhaExecucao, CDS);
}

void TEnsinoQ9::GeraQuadroB(ContextoCalculo& Contexto, RowSet& CDS) {
    preparaConjunto(CDS, DefineCamposB);
    CDS.setIndexFieldNames("");
    // Rows are kept in the order appended, so the sequence of these three calls fixes the order of
    // the blocks: own resources, FUNDEB, then FUNDEF.
    RecursosProprios(Contexto, CDS);
    Fundeb(Contexto, CDS);
    FundefAnteriores(Contexto, CDS);
}

namespace {

// The part A lines that pass the filter, in SEQ order.
void copiaParteA(rowset::RowSet& a, rowset::RowSet& parte, const std::string& filtro) {
    // The filter is applied to the source set itself and switched off at the end, so the next call
    // starts again from all the rows.
    a.setFilter(filtro);
    a.setFiltered(true);
    parte.copyFrom(a, true);
    parte.setIndexFieldNames("SEQ");
    a.setFiltered(false);
}

// Both halves of part A export the same three columns; QUADRO and SEQ stay out of the text.
std::vector<ColunaTexto> colunasParteA() {
    return {{"GRUPO", "Grupo"}, {"TITULO", "Discriminação"}, {"VALOR", "Valor"}};
}

}  // namespace

// The result must arrive with at least three sets, addressed by position: two for part A and one
// for part B.
void TEnsinoQ9::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& a1 = Resultado.conjuntos.at(0);
    ConjuntoQuadro& a2 = Resultado.conjuntos.at(1);
    ConjuntoQuadro& b = Resultado.conjuntos.at(2);
    // Part A is computed once into this local set and then split: SEQ 1 to 21 (taxes, the 25 % and
    // FUNDEB) go to the first set, 30 to 54 (FUNDEF and earmarked resources) to the second.
    rowset::RowSet a("cdsQ9A");
    GeraQuadroA(Contexto, a);
    GeraQuadroB(Contexto, *b.dados);
    copiaParteA(a, *a1.dados, " (SEQ  <= 21) ");
    copiaParteA(a, *a2.dados, " (SEQ  > 21) ");
    a1.colunasTexto = colunasParteA();
    a2.colunasTexto = colunasParteA();
    b.colunasTexto = {{"GRUPO", "Grupo"},
                      {"TITULO", "Discriminação"},
                      {"EMPENHADO", "Despesa Empenhada"},
                      {"EMPENHADO_PER", "%"},
                      {"LIQUIDADO", "Despesa Liquidada"},
                      {"LIQUIDADO_PER", "%"},
                      {"PAGO", "Despesa Paga"},
                      {"PAGO_PER", "%"}};
}

}  // namespace edumetra::statements
