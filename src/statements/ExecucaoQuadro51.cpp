#include <string>

#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro51.h"

namespace edumetra::statements {

namespace {

std::vector<ColunaTexto> colunasValor() { return {{"TITULO", "Discriminação"}, {"VALOR", "Valor"}}; }

}  // namespace

ResultadoQuadro calculaQuadro51(db::Connection& conexao, const PedidoQuadro& pedido) {
    ResultadoQuadro r;
    r.quadro = "QUADRO 5.1";
    r.titulo = "Aplicações com Recursos do FUNDEF";
    definePeriodo(TEnsinoQ51::Periodo, pedido);
    // Without a fiscal year in the request, the year of the period (one database per year).
    if (pedido.exercicio.empty()) TEnsinoQ51::Periodo.Exercicio = std::to_string(pedido.ate.year);

    auto a = std::make_unique<rowset::RowSet>("cdsQ51A");
    TEnsinoQ51::GeraQuadroA(conexao, *a);
    auto b = std::make_unique<rowset::RowSet>("cdsQ51B");
    TEnsinoQ51::GeraQuadroB(conexao, *b);
    auto c = std::make_unique<rowset::RowSet>("cdsQ51C");
    TEnsinoQ51::GeraQuadroC(conexao, *c);

    r.conjuntos.push_back({"cdsQ51A", std::move(a), colunasValor()});
    r.conjuntos.push_back({"cdsQ51B", std::move(b), colunasAplicacao()});
    r.conjuntos.push_back({"cdsQ51C", std::move(c), colunasValor()});
    return r;
}

}  // namespace edumetra::statements
