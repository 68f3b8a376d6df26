#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro6.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro6(db::Connection& conexao, const PedidoQuadro& pedido) {
    ResultadoQuadro r;
    r.quadro = "QUADRO 6";
    r.titulo = "Aplicação dos Recursos Próprios em Ensino";
    definePeriodo(TEnsinoQ6::Periodo, pedido);

    auto a = std::make_unique<rowset::RowSet>("cdsQ6A");
    auto b = std::make_unique<rowset::RowSet>("cdsQ6B");
    auto c = std::make_unique<rowset::RowSet>("cdsQ6C");
    // Part A first: parts B and C read the tax revenue totals it leaves.
    TEnsinoQ6::GeraQuadroA(conexao, *a);
    TEnsinoQ6::GeraQuadroB(conexao, *b);
    TEnsinoQ6::GeraQuadroC(conexao, *c);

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
