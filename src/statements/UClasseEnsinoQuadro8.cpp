#include "statements/UClasseEnsinoQuadro8.h"

#include <cmath>
#include <cstdio>

#include "core/funcoes.h"
#include "platform/db/Statement.h"
#include "statements/CamposQuadros.h"
#include "statements/FormatoValor.h"
#include "statements/UClasseEnsinoQuadro1.h"

namespace edumetra::statements {

using core::round2;
using rowset::Cell;
using rowset::FieldType;
using rowset::RowSet;

namespace {

std::string consultaRepasses(const std::string& diario) {
    return "SELECT CAST(COALESCE(SUM(P.CREDI),0) - COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2))"
           " AS ENTRADAS FROM " +
           diario + " P" + kJuncoesRepasses + kFiltroRepasses;
}

const double kIndiceMinimo = 25.0;

}  // namespace

std::string formataPercentual(double percentual) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.2f", std::fabs(percentual));
    std::string s(texto);
    const bool negativo = percentual < 0 && s != "0.00";
    s[s.find('.')] = ',';
    return (negativo ? "-" : "") + s + " %";
}

void TEnsinoQ8::DefineCampos(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("TITULO", FieldType::Text, 255);
    CDS.addField("VALOR", FieldType::Text, 25);
}

double TEnsinoQ8::ReceitaArrecadada(ContextoCalculo& Contexto) {
    RowSet quadro1("cdsQ1");
    TEnsinoQ1::GeraQuadro(Contexto, quadro1);
    if (!quadro1.locate("SEQ", {Cell(static_cast<std::int32_t>(kLinhaTotalReceitasQ1))})) return 0;
    const Cell& acumulado = quadro1.value("ACUMULADO");
    return acumulado.isNull() ? 0 : acumulado.asDouble();
}

double TEnsinoQ8::ValorRepasses(ContextoCalculo& Contexto) {
    db::Transaction& tr = Contexto.Transacao();
    db::Statement st(tr, consultaRepasses(Contexto.Diario()));
    st.bind("DATAFIM", Contexto.Periodo().DataFim);
    st.execute();
    double entradas = 0;
    if (st.next()) entradas = st[0].optDouble().value_or(0.0);
    return round2(entradas / Contexto.Periodo().Divisor);
}

void TEnsinoQ8::AdicionaLinha(int Seq, const std::string& Titulo, const std::string& Valor,
                              RowSet& CDS) {
    CDS.append();
    CDS.setValue("QUADRO", 0);
    CDS.setValue("SEQ", Seq);
    CDS.setValue("TITULO", Titulo);
    CDS.setValue("VALOR", Valor);
    CDS.post();
}

void TEnsinoQ8::GeraQuadro(ContextoCalculo& Contexto, RowSet& CDS) {
    preparaConjunto(CDS, DefineCampos);

    const double receita = ReceitaArrecadada(Contexto);
    const double repasses = ValorRepasses(Contexto);
    const bool calculavel = receita != 0 && repasses != 0;
    const double percentual = calculavel ? round2(repasses / receita * 100) : 0;
    // Negative revenue and negative transfers (returns exceeding transfers) give a positive
    // percentage that says nothing: only real transfers of a real revenue meet the index.
    const bool atendeu = receita > 0 && repasses > 0 && percentual >= kIndiceMinimo;

    AdicionaLinha(1, "Valor da Receita Arrecadada", formataValorBR(round2(receita)), CDS);
    AdicionaLinha(2, "VALOR DOS REPASSES", formataValorBR(repasses), CDS);
    AdicionaLinha(3, "PERCENTUAL DE REPASSE", formataPercentual(percentual), CDS);
    AdicionaLinha(
        3, atendeu ? "REPASSE ATENDEU O INDICE DE 25%" : "REPASSE NÃO ATENDEU O INDICE DE 25%", "",
        CDS);
}

void TEnsinoQ8::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& q8 = Resultado.conjuntos.at(0);
    GeraQuadro(Contexto, *q8.dados);
    q8.colunasTexto = {{"TITULO", "Cálculo Estimado do Repasse Decendial no Trimestre"},
                       {"VALOR", "Valor"}};
}

}  // namespace edumetra::statements
