#include "statements/UClasseEnsinoQuadro1.h"

#include <cmath>
#include <vector>

#include "core/funcoes.h"
#include "platform/db/Statement.h"
#include "statements/CamposQuadros.h"
#include "statements/FiltrosQuadro1.h"
#include "statements/Totalizacao.h"

namespace edumetra::statements {

using core::round2;
using rowset::Cell;
using rowset::FieldType;
using rowset::RowSet;

namespace {

const std::string kPrefixo(11, ' ');

std::string consultaAgrupada(const std::string& diario, const std::string& montante,
                             const std::string& alias, const std::string& filtro) {
    return "SELECT P.CODRE, R.NOMRE, CAST(" + montante + " AS NUMERIC(14,2)) AS " + alias +
           " FROM " + diario + " P" + kJuncaoReceitaQ1 + filtro + " GROUP BY P.CODRE, R.NOMRE";
}

// One grouped query of a line: (code, name, amount) per revenue code.
struct LinhaConsulta {
    std::string codre;
    std::string nomre;
    double valor;
};

std::vector<LinhaConsulta> consulta(db::Transaction& tr, const std::string& sql,
                                    const db::Date& dataFim) {
    db::Statement st(tr, sql);
    st.bind("DATAFIM", dataFim);
    st.execute();
    std::vector<LinhaConsulta> linhas;
    while (st.next()) {
        const db::Value& valor = st[2];
        linhas.push_back({st[0].optText().value_or(""), st[1].optText().value_or(""),
                          valor.optDouble().value_or(0.0)});
    }
    return linhas;
}

void appendConta(RowSet& cds, int quadro, int seq, const std::string& titulo,
                 const LinhaConsulta& l, double prevInicial, double prevAtual, double acumulado) {
    cds.append();
    cds.setValue("QUADRO", quadro);
    cds.setValue("SEQ", seq);
    cds.setValue("RECEITA", l.codre);
    cds.setValue("TITULO", titulo + l.codre + " - " + l.nomre);
    cds.setValue("PREV_INICIAL", prevInicial);
    cds.setValue("PREV_ATUAL", prevAtual);
    cds.setValue("ACUMULADO", acumulado);
    cds.post();
}

bool localiza(RowSet& cds, int quadro, const std::string& codre) {
    return cds.locate("QUADRO;RECEITA", {Cell(static_cast<std::int32_t>(quadro)), Cell(codre)});
}

}  // namespace

void TEnsinoQ1::DefineCampos(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("RECEITA", FieldType::Text, 13);
    CDS.addField("TITULO", FieldType::Text, 255);
    CDS.addField("PREV_INICIAL", FieldType::Double);
    CDS.addField("PREV_ATUAL", FieldType::Double);
    CDS.addField("ACUMULADO", FieldType::Double);
}

void TEnsinoQ1::Legenda(int Quadro, int Seq, const std::string& Titulo, RowSet& CDS) {
    CDS.append();
    CDS.setValue("QUADRO", Quadro);
    CDS.setValue("SEQ", Seq);
    CDS.setValue("TITULO", Titulo);
    CDS.setNull("PREV_INICIAL");
    CDS.setNull("PREV_ATUAL");
    CDS.setNull("ACUMULADO");
    CDS.post();
}

void TEnsinoQ1::MontaLinhas(int Quadro, int Seq, const std::string& Titulo,
                            const FiltrosLinha& filtros, RowSet& CDS, ContextoCalculo& Contexto) {
    if (Quadro != 1 && Quadro != 2) return;
    if (!CDS.active()) CDS.open();
    if (filtros.Filtro1.empty()) {
        Legenda(Quadro, Seq, Titulo, CDS);
        return;
    }
    const db::Date dataFim = Contexto.Periodo().DataFim;
    const double divisor = Contexto.Periodo().Divisor;

    for (const auto& l : consulta(Contexto.Transacao(),
                                  consultaAgrupada(Contexto.Diario(), "SUM(P.DEBIT)-SUM(P.CREDI)",
                                                   "PREVISAO", filtros.Filtro1),
                                  dataFim))
        appendConta(CDS, Quadro, Seq, Titulo, l, round2(l.valor / divisor), 0, 0);

    // Steps 2 and 3: the amount replaces the column of the code's row, or makes a new row.
    auto gravaColuna = [&](const std::string& filtro, const std::string& montante,
                           const std::string& alias, const char* coluna) {
        if (filtro.empty()) return;
        for (const auto& l :
             consulta(Contexto.Transacao(),
                      consultaAgrupada(Contexto.Diario(), montante, alias, filtro), dataFim)) {
            const double v = round2(l.valor / divisor);
            if (localiza(CDS, Quadro, l.codre)) {
                CDS.edit();
                CDS.setValue(coluna, v);
                CDS.post();
                continue;
            }
            const bool atual = std::string(coluna) == "PREV_ATUAL";
            appendConta(CDS, Quadro, Seq, Titulo, l, 0, atual ? v : 0, atual ? 0 : v);
        }
    };
    const std::string realizada = "SUM(P.CREDI)-SUM(P.DEBIT)";
    gravaColuna(filtros.Filtro2, "SUM(P.DEBIT)-SUM(P.CREDI)", "ATUALIZAD0", "PREV_ATUAL");
    gravaColuna(filtros.Filtro3, realizada, "ACUMULADO", "ACUMULADO");

    if (!filtros.Filtro4.empty()) {
        // Deductions lower the realised revenue by their absolute value, whatever their sign.
        for (const auto& l :
             consulta(Contexto.Transacao(),
                      consultaAgrupada(Contexto.Diario(), realizada, "ACUMULADO", filtros.Filtro4),
                      dataFim)) {
            const double d = round2(l.valor / divisor);
            if (!localiza(CDS, Quadro, l.codre)) {
                appendConta(CDS, Quadro, Seq, Titulo, l, 0, 0,
                            l.valor < 0 ? d : round2(-l.valor / divisor));
                continue;
            }
            const double anterior = CDS.value("ACUMULADO").asDouble();
            CDS.edit();
            CDS.setValue("ACUMULADO", round2(l.valor < 0 ? anterior + d : anterior - d));
            CDS.post();
        }
    }
}

void TEnsinoQ1::TotalizaLinha(int Seq, const std::string& Formula, RowSet& CDS) {
    totalizaLinha(CDS, "SEQ", Seq, Formula, {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"});
}

void TEnsinoQ1::GeraQuadro(ContextoCalculo& Contexto, RowSet& CDS) {
    const std::string chave = "1";
    if (Contexto.Reusa(chave, CDS)) return;
    preparaConjunto(CDS, DefineCampos);

    using Tipo = LinhaQuadro1::Tipo;
    for (const auto& l : linhasQuadro1()) {
        switch (l.tipo) {
        case Tipo::Legenda: MontaLinhas(l.quadro, l.seq, l.titulo, {}, CDS, Contexto); break;
        case Tipo::Receita:
        case Tipo::Fundeb:
            MontaLinhas(l.quadro, l.seq, kPrefixo, filtrosDaLinha(l), CDS, Contexto);
            break;
        case Tipo::Total: TotalizaLinha(l.seq, l.formula, CDS); break;
        }
    }

    CDS.setIndexFieldNames("QUADRO;SEQ;RECEITA");
    if (!CDS.active()) CDS.open();
    Contexto.Guarda(chave, CDS);
}

void TEnsinoQ1::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& q1 = Resultado.conjuntos.at(0);
    GeraQuadro(Contexto, *q1.dados);
    q1.colunasTexto = {{"TITULO", "Discriminação"},
                       {"PREV_INICIAL", "Previsão Inicial do Exercício"},
                       {"PREV_ATUAL", "Previsão Atualizada do Exercício"},
                       {"ACUMULADO", "Arrecadação até o Período"}};
}

}  // namespace edumetra::statements
