/*
 * Builds two row sets from the ledger: a detail of revenue by source, application, code and
 * category for sections 1 and 2, and one row per complement line for section 3. GeraQuadro and
 * GeraQuadro2 stop early when Contexto can supply the set; otherwise they define the fields, send
 * their lines through MontaLinhas, index the rows and store the set. MontaLinhas passes sections 1
 * and 2 to MontaDetalhe, which merges up to four grouped queries, and section 3 to
 * MontaComplementacao, which works on single sums. In both, the first query creates rows that the
 * later ones look for, so the order of the steps counts.
 */
#include "statements/UClasseEnsinoQuadro2.h"

#include <string_view>
#include <vector>

#include "core/funcoes.h"
#include "platform/db/Statement.h"
#include "statements/CamposQuadros.h"
#include "statements/ChaveLocalizacao.h"

namespace edumetra::statements {

using core::round2;
using rowset::Cell;
using rowset::FieldType;
using rowset::RowSet;

namespace {

const char* const kDebitoMenosCredito = "SUM(P.DEBIT)-SUM(P.CREDI)";
const char* const kCreditoMenosDebito = "SUM(P.CREDI)-SUM(P.DEBIT)";

// One group of a detail query: source, application, revenue code and category, and its amount.
struct GrupoQ2 {
    std::string fongrupo, fongrupodesc, vingrupo, vincodigo, vincodigonome, codre, nomre, catec;
    double valor = 0;
};

// The column order is a contract with consultaGrupos, which reads by position: the amount is
// number 7 and the category 8, counted from 0. The descriptions are in the grouping because a
// selected column that is not a sum must be. Sorting by the same list makes the groups reach the
// row set in a fixed order.
std::string consultaDetalhe(const std::string& diario, const ClassificacaoDespesa& c,
                            const std::string& montante, const std::string& alias,
                            const std::string& filtro) {
    const std::string grupos =
        "P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, "
        "V.VINCODIGONOME, P.CODRE, R.NOMRE, T.CATEC";
    return "SELECT P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, "
           "P.CODRE, R.NOMRE, CAST(" +
           montante + " AS NUMERIC(14,2)) AS " + alias +
           ", T.CATEC"
           " FROM " +
           diario + " P" + juncoesDetalheQ2(c) + filtro + " GROUP BY " + grupos + " ORDER BY " +
           grupos;
}

std::string texto(const db::Value& v) { return v.optText().value_or(""); }
double valor(const db::Value& v) { return v.optDouble().value_or(0.0); }

std::vector<GrupoQ2> consultaGrupos(db::Transaction& tr, const std::string& sql,
                                    const db::Date& dataFim) {
    db::Statement st(tr, sql);
    st.bind("DATAFIM", dataFim);
    st.execute();
    std::vector<GrupoQ2> grupos;
    while (st.next())
        grupos.push_back({texto(st[0]), texto(st[1]), texto(st[2]), texto(st[3]), texto(st[4]),
                          texto(st[5]), texto(st[6]), texto(st[8]), valor(st[7])});
    return grupos;
}

// The single amount of an ungrouped query; 0 when its sums are null.
double consultaValor(ContextoCalculo& contexto, const std::string& montante,
                     const std::string& filtro, const db::Date& dataFim) {
    const std::string sql =
        "SELECT CAST(" + montante + " AS NUMERIC(14,2)) FROM " + contexto.Diario() + " P" + filtro;
    db::Statement st(contexto.Transacao(), sql);
    st.bind("DATAFIM", dataFim);
    st.execute();
    double v = 0;
    // Sums without GROUP BY give one row even when no entry passes the filter; the initial 0
    // covers a result with no row at all.
    if (st.next()) v = valor(st[0]);
    st.closeCursor();
    return v;
}

// v is a double, so the integer divisor does not truncate: 12345.67 with 1000 gives 12.35.
double naUnidade(double v, int divisor) { return round2(v / divisor); }

// Finds the row of the group: by section, source, application, code and, when comCategoria,
// category.
bool localiza(RowSet& cds, int quadro, const GrupoQ2& g, bool comCategoria) {
    std::vector<Cell> valores = {
        Cell(static_cast<std::int32_t>(quadro)), chaveInteira(cds, "FONGRUPO", g.fongrupo),
        chaveInteira(cds, "VINGRUPO", g.vingrupo), chaveInteira(cds, "VINCODIGO", g.vincodigo),
        chaveInteira(cds, "CODRE", g.codre)};
    if (!comCategoria) return cds.locate("QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE", valores);
    valores.push_back(chaveInteira(cds, "CATEC", g.catec));
    return cds.locate("QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE;CATEC", valores);
}

// Every field gets a value, 0 where the calling step has no amount, so later steps can read
// ACUMULADO and add to it without meeting a null. No step of MontaDetalhe changes ACUMULADOF from
// 0.
void appendGrupo(RowSet& cds, int quadro, int seq, const std::string& titulo, const GrupoQ2& g,
                 double prevInicial, double prevAtual, double acumulado) {
    cds.append();
    cds.setValue("QUADRO", quadro);
    cds.setValue("SEQ", seq);
    cds.setValue("TITULO", titulo);
    cds.setValue("FONGRUPO", g.fongrupo);
    cds.setValue("FONGRUPODESC", g.fongrupodesc);
    cds.setValue("VINGRUPO", g.vingrupo);
    cds.setValue("VINCODIGO", g.vincodigo);
    cds.setValue("VINCODIGONOME", g.vincodigonome);
    cds.setValue("CODRE", g.codre);
    cds.setValue("CATEC", g.catec);
    cds.setValue("NOMRE", g.nomre);
    cds.setValue("PREV_INICIAL", prevInicial);
    cds.setValue("PREV_ATUAL", prevAtual);
    cds.setValue("ACUMULADO", acumulado);
    cds.setValue("ACUMULADOF", 0.0);
    cds.post();
}

// Writes to the current row, so a successful locate must come just before. The rounding removes
// the binary residue that adding two already rounded amounts can leave, as in 0.1 + 0.2.
void gravaCampo(RowSet& cds, std::string_view campo, double v) {
    cds.edit();
    cds.setValue(campo, round2(v));
    cds.post();
}

}  // namespace

// The LEFT JOINs keep ledger entries that have no register row. A joined key has to be unique in
// its register, as a second match would count the entry twice in the sums. The revenue code is
// matched with four zeros added, so 1112 looks for 11120000. The joins of the classification come
// before TABCATEC because c.categoria may use their columns.
std::string juncoesDetalheQ2(const ClassificacaoDespesa& c) {
    return " LEFT JOIN FONGRUPO F ON F.FONGRUPO = P.FONGRUPO"
           " LEFT JOIN VINCODIGO V ON V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO"
           " LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000')" +
           c.juncoes + " LEFT JOIN TABCATEC T ON T.CATEC = " + c.categoria;
}

void TEnsinoQ2::DefineCampos(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("TITULO", FieldType::Text, 255);
    CDS.addField("FONGRUPO", FieldType::Text, 3);
    CDS.addField("FONGRUPODESC", FieldType::Text, 70);
    CDS.addField("VINGRUPO", FieldType::Text, 3);
    CDS.addField("VINCODIGO", FieldType::Text,
                 4);  // the ledger's width: codes differ in the 4th character
    CDS.addField("VINCODIGONOME", FieldType::Text, 70);
    CDS.addField("CODRE", FieldType::Text,
                 20);  // the widest revenue code of the suite (RECTAB.CODRE)
    CDS.addField("CATEC", FieldType::Text, 13);
    CDS.addField("NOMRE", FieldType::Text, 60);
    CDS.addField("PREV_INICIAL", FieldType::Double);
    CDS.addField("PREV_ATUAL", FieldType::Double);
    CDS.addField("ACUMULADO", FieldType::Double);
    CDS.addField("ACUMULADOF", FieldType::Double);
}

void TEnsinoQ2::DefineCamposComplementacao(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("TITULO", FieldType::Text, 255);
    CDS.addField("PREV_INICIAL", FieldType::Double);
    CDS.addField("PREV_ATUAL", FieldType::Double);
    CDS.addField("PREV_ATUALF", FieldType::Double);
    CDS.addField("ACUMULADO", FieldType::Double);
    CDS.addField("ACUMULADOF", FieldType::Double);
}

// Filtro1 decides whether the line exists: when it is empty, the other filters are not looked at
// and no row is made. A section other than 1, 2 or 3 adds nothing either.
void TEnsinoQ2::MontaLinhas(int Quadro, int Seq, const std::string& Titulo,
                            const FiltrosLinhaQ2& filtros, RowSet& CDS, ContextoCalculo& Contexto) {
    if (filtros.Filtro1.empty()) return;
    if (!CDS.active()) CDS.open();
    if (Quadro == 1 || Quadro == 2)
        MontaDetalhe(Quadro, Seq, Titulo, filtros, CDS, Contexto);
    else if (Quadro == 3)
        MontaComplementacao(Seq, Titulo, filtros, CDS, Contexto);
}

void TEnsinoQ2::MontaDetalhe(int Quadro, int Seq, const std::string& Titulo,
                             const FiltrosLinhaQ2& filtros, RowSet& CDS,
                             ContextoCalculo& Contexto) {
    const db::Date dataFim = Contexto.Periodo().DataFim;
    const int divisor = Contexto.Periodo().Divisor;
    // An empty filter means the step does not apply, so no query runs and the loop has nothing to
    // do. Otherwise the result is read to its end before the loop changes any row.
    auto grupos = [&](const std::string& filtro, const char* montante, const char* alias) {
        if (filtro.empty()) return std::vector<GrupoQ2>();
        const std::string& diario = Contexto.Diario();
        return consultaGrupos(
            Contexto.Transacao(),
            consultaDetalhe(diario, Contexto.Classificacao(), montante, alias, filtro), dataFim);
    };

    for (const auto& g : grupos(filtros.Filtro1, kDebitoMenosCredito, "PREVISAO"))
        appendGrupo(CDS, Quadro, Seq, Titulo, g, naUnidade(g.valor, divisor), 0, 0);

    for (const auto& g : grupos(filtros.Filtro2, kDebitoMenosCredito, "ATUALIZAD0")) {
        const double v = naUnidade(g.valor, divisor);
        if (localiza(CDS, Quadro, g, true))
            gravaCampo(CDS, "PREV_ATUAL", v);
        else
            appendGrupo(CDS, Quadro, Seq, Titulo, g, 0, v, 0);
    }

    // The collection is matched without the category. Groups of one revenue that differ only
    // in category land on the same row and are added up there.
    for (const auto& g : grupos(filtros.Filtro3, kCreditoMenosDebito, "ACUMULADO")) {
        // Say one revenue has a forecast row and collections of 100 and 50 in two categories: the
        // row goes from 0 to 100 and then to 150. Replacing the value, as the step above does,
        // would lose the 100.
        const double v = naUnidade(g.valor, divisor);
        if (localiza(CDS, Quadro, g, false))
            gravaCampo(CDS, "ACUMULADO", CDS.value("ACUMULADO").asDouble() + v);
        else
            appendGrupo(CDS, Quadro, Seq, Titulo, g, 0, 0, v);
    }

    // Deductions are subtracted as queried; one without a row of its own becomes a row
    // holding 0 less the deduction, as a matched one would leave a row without collection.
    for (const auto& g : grupos(filtros.Filtro4, kCreditoMenosDebito, "ACUMULADO")) {
        // The sign of the sum counts here: from 1000, a deduction of 80 leaves 920 and one of -80
        // gives 1080.
        const double d = naUnidade(g.valor, divisor);
        if (localiza(CDS, Quadro, g, true))
            gravaCampo(CDS, "ACUMULADO", CDS.value("ACUMULADO").asDouble() - d);
        else
            appendGrupo(CDS, Quadro, Seq, Titulo, g, 0, 0, round2(0.0 - d));
    }
}

void TEnsinoQ2::MontaComplementacao(int Seq, const std::string& Titulo,
                                    const FiltrosLinhaQ2& filtros, RowSet& CDS,
                                    ContextoCalculo& Contexto) {
    const db::Date dataFim = Contexto.Periodo().DataFim;
    const int divisor = Contexto.Periodo().Divisor;
    // COALESCE keeps one side when the other has nothing to sum: debits of 100 with no credit
    // value give 100, where the plain difference would be NULL and be read as 0.
    const std::string credito = "COALESCE(SUM(P.CREDI),0)-COALESCE(SUM(P.DEBIT),0)";
    const std::string debito = "COALESCE(SUM(P.DEBIT),0)-COALESCE(SUM(P.CREDI),0)";
    // VAAT and VAAR take the updated forecast as debit less credit and subtract the transfers
    // queried that way too; every other line the other way round.
    const bool invertido = Seq == 23 || Seq == 24;
    // Does not test for an empty filter: MontaLinhas has ruled that out for Filtro1, and grava
    // does so for the rest.
    auto soma = [&](const std::string& filtro, const std::string& montante) {
        return naUnidade(consultaValor(Contexto, montante, filtro, dataFim), divisor);
    };

    // The row is posted with zeros before the other sums are known, because grava finds it by
    // locate and reads the earlier value from it. A step whose filter is empty leaves its 0.
    CDS.append();
    CDS.setValue("QUADRO", 3);
    CDS.setValue("SEQ", Seq);
    CDS.setValue("TITULO", Titulo);
    CDS.setValue("PREV_INICIAL", soma(filtros.Filtro1, credito));
    for (const char* campo : {"PREV_ATUAL", "PREV_ATUALF", "ACUMULADO", "ACUMULADOF"})
        CDS.setValue(campo, 0.0);
    CDS.post();

    // The later steps find the line's row: the forecasts replace their field, the transfers
    // are subtracted from ACUMULADO and the financial income is added to ACUMULADOF.
    enum class Modo { Substitui, Subtrai, Soma };
    auto grava = [&](const std::string& filtro, std::string_view campo, const std::string& montante,
                     Modo modo) {
        if (filtro.empty()) return;
        const double v = soma(filtro, montante);
        if (!CDS.locate("QUADRO;SEQ", {Cell(3), Cell(Seq)})) return;
        const double anterior = CDS.value(campo).asDouble();
        // With an earlier value of 200 and a v of 50, Substitui stores 50, Soma 250 and Subtrai
        // 150.
        gravaCampo(CDS, campo,
                   modo == Modo::Substitui ? v
                   : modo == Modo::Soma    ? anterior + v
                                           : anterior - v);
    };
    grava(filtros.Filtro2, "PREV_ATUAL", invertido ? debito : credito, Modo::Substitui);
    grava(filtros.Filtro3, "PREV_ATUALF", credito, Modo::Substitui);
    grava(filtros.Filtro4, "ACUMULADO", invertido ? kDebitoMenosCredito : kCreditoMenosDebito,
          Modo::Subtrai);
    grava(filtros.Filtro5, "ACUMULADOF", credito, Modo::Soma);
}

void TEnsinoQ2::GeraQuadro(ContextoCalculo& Contexto, RowSet& CDS,
                           [[maybe_unused]] const std::string& tipo) {
    // tipo enters the key but not the rows, so results for different values are stored apart. It
    // must not be "complementação": GeraQuadro2 uses that key for a set with other fields.
    const std::string chave = std::string("2|") + tipo;
    if (Contexto.Reusa(chave, CDS)) return;
    preparaConjunto(CDS, DefineCampos);

    auto linha = [&](int quadro, int seq, const std::string& titulo, LinhaQ2 qual) {
        MontaLinhas(quadro, seq, titulo, filtrosQuadro2(qual), CDS, Contexto);
    };
    linha(1, 1, "TRANSFERÊNCIAS", LinhaQ2::TransferenciasVinculadas);
    linha(1, 2, "APLICAÇÕES FINANCEIRAS", LinhaQ2::AplicacoesVinculadas);
    linha(2, 3, "TRANSFERÊNCIAS", LinhaQ2::TransferenciasFundeb);
    linha(2, 4, "APLICAÇÕES FINANCEIRAS", LinhaQ2::AplicacoesFundeb);

    CDS.setIndexFieldNames("QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
    // MontaLinhas does not open the set for a line with an empty Filtro1, so it may still be
    // closed here.
    if (!CDS.active()) CDS.open();
    Contexto.Guarda(chave, CDS);
}

void TEnsinoQ2::GeraQuadro2(ContextoCalculo& Contexto, RowSet& CDS) {
    const std::string chave = std::string("2|") + "complementação";
    if (Contexto.Reusa(chave, CDS)) return;
    preparaConjunto(CDS, DefineCamposComplementacao);

    auto linha = [&](int seq, const std::string& titulo, ComplementacaoQ2 qual) {
        MontaLinhas(3, seq, titulo, filtrosComplementacao(qual), CDS, Contexto);
    };
    // MontaComplementacao tests for 23 and 24 to swap debit and credit, so these numbers cannot be
    // changed here alone.
    linha(22, "Complementação da União VAAF", ComplementacaoQ2::VAAF);
    linha(23, "Complementação da União VAAT", ComplementacaoQ2::VAAT);
    linha(24, "Complementação da União VAAR", ComplementacaoQ2::VAAR);

    CDS.setIndexFieldNames("QUADRO;SEQ");
    if (!CDS.active()) CDS.open();
    Contexto.Guarda(chave, CDS);
}

// The positions are fixed: 0 takes the detail and 1 the complement, and at() throws if the result
// has fewer sets. The complement's forecasts are computed but are not among its export columns.
void TEnsinoQ2::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& q2 = Resultado.conjuntos.at(0);
    ConjuntoQuadro& fundeb = Resultado.conjuntos.at(1);
    GeraQuadro(Contexto, *q2.dados, Contexto.TipoQuadro2());
    GeraQuadro2(Contexto, *fundeb.dados);
    q2.colunasTexto = {{"QUADRO", "Quadro"},
                       {"TITULO", "Linha"},
                       {"FONGRUPO", "Fonte Recurso"},
                       {"VINGRUPO", "Cód."},
                       {"VINCODIGO", "Aplic."},
                       {"CODRE", "Receita"},
                       {"NOMRE", "Classificação Econômica da Receita"},
                       {"PREV_INICIAL", "Previsão Inicial do Exercício"},
                       {"PREV_ATUAL", "Previsão Atualizada do Exercício"},
                       {"ACUMULADO", "Arrecadação até o Período"}};
    fundeb.colunasTexto = {{"TITULO", "Receitas da Complementação do Fundeb"},
                           {"ACUMULADO", "Transferências Recebidas"},
                           {"ACUMULADOF", "Receitas de Aplicações Financeiras"}};
}

}  // namespace edumetra::statements
