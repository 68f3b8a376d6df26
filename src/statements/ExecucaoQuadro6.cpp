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
    r.conjuntos.push_back({"cdsQ6B", std::move(b),
                           {{"GRUPO", "Grupo"},
                            {"COLUNA1", "Coluna 1"},
                            {"VALOR1", "Valor 1"},
                            {"COLUNA2", "Coluna 2"},
                            {"VALOR2", "Valor 2"}}});
    r.conjuntos.push_back({"cdsQ6C", std::move(c),
                           {{"GRUPO", "Grupo"},
                            {"SUBGRUPO", "Subgrupo"},
                            {"TITULO", "Discriminação"},
                            {"DOTACAO", "Dotação Atualizada"},
                            {"DOTACAO_PER", "%"},
                            {"EMPENHADO", "Despesa Empenhada"},
                            {"EMPENHADO_PER", "%"},
                            {"LIQUIDADO", "Despesa Liquidada"},
                            {"LIQUIDADO_PER", "%"},
                            {"PAGO", "Despesa Paga"},
                            {"PAGO_PER", "%"}}});
    return r;
}

}  // namespace edumetra::statements
