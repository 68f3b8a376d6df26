#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro6.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro6(ContextoCalculo& contexto) {
    ResultadoQuadro r;

    auto a = std::make_unique<rowset::RowSet>("cdsQ6A");
    auto b = std::make_unique<rowset::RowSet>("cdsQ6B");
    auto c = std::make_unique<rowset::RowSet>("cdsQ6C");
    // Part A first: parts B and C read the tax revenue totals it leaves.
    const TEnsinoQ6::Receitas receitas = TEnsinoQ6::GeraQuadroA(contexto, *a);
    TEnsinoQ6::GeraQuadroB(contexto, *b, receitas);
    TEnsinoQ6::GeraQuadroC(contexto, *c, receitas);

    r.conjuntos.push_back({"cdsQ6A", std::move(a),
                           {{"SUBGRUPO", "Subgrupo"},
                            {"TITULO", "Receitas"},
                            {"VALOR1", "Previsão Atualizada"},
                            {"VALOR2", "Arrecadação até o Período"}}});
    r.conjuntos.push_back({"cdsQ6B", std::move(b), colunasResultado()});
    r.conjuntos.push_back({"cdsQ6C", std::move(c), colunasAplicacao()});
    return r;
}

}  // namespace edumetra::statements
