#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/FormatoValor.h"
#include "statements/UClasseEnsinoQuadro5.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro5(ContextoCalculo& contexto) {
    ResultadoQuadro r;

    auto a = std::make_unique<rowset::RowSet>("cdsQ5A");
    auto b = std::make_unique<rowset::RowSet>("cdsQ5B");
    auto c = std::make_unique<rowset::RowSet>("cdsQ5C");
    auto d = std::make_unique<rowset::RowSet>("cdsQ5D");
    auto e = std::make_unique<rowset::RowSet>("cdsQ5E");
    // Part A first: part C measures its percentages against A's receipt totals.
    const TEnsinoQ5::Receitas receitas = TEnsinoQ5::GeraQuadroA(contexto, *a);
    TEnsinoQ5::GeraQuadroB(contexto, *b);
    TEnsinoQ5::GeraQuadroC(contexto, *c, receitas);
    TEnsinoQ5::GeraQuadroD(contexto, *d);
    TEnsinoQ5::GeraQuadroE(contexto, *e);
    const double vaat = TEnsinoQ5::ARRECADADO_VAAT(contexto);

    r.conjuntos.push_back({"cdsQ5A", std::move(a),
                           {{"GRUPO", "Grupo"},
                            {"TITULO", "Receitas"},
                            {"VALOR1", "Previsão Atualizada"},
                            {"VALOR2", "Arrecadação até o Período"}}});
    r.conjuntos.push_back({"cdsQ5B", std::move(b), colunasResultado()});
    r.conjuntos.push_back({"cdsQ5C", std::move(c), colunasAplicacao()});
    r.conjuntos.push_back({"cdsQ5D", std::move(d), colunasExecucao()});
    r.conjuntos.push_back({"cdsQ5E", std::move(e), colunasExecucao()});
    r.labels.emplace_back("PP_VAAT_ARRECADADO", formataValorBR(vaat));
    r.totais["ARRECADADO_VAAT"] = vaat;
    return r;
}

}  // namespace edumetra::statements
