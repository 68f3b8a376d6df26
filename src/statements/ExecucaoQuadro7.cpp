#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro8.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro7(db::Connection& conexao, const PedidoQuadro& pedido) {
    ResultadoQuadro r;
    r.quadro = "QUADRO 7";
    r.titulo = "Cálculo Estimado do Repasse Decendial no Trimestre";
    definePeriodo(TEnsinoQ8::Periodo, pedido);
    auto cds = std::make_unique<rowset::RowSet>("cdsQ8");
    TEnsinoQ8::GeraQuadro(conexao, *cds);
    r.conjuntos.push_back({"cdsQ8", std::move(cds),
                           {{"TITULO", "Cálculo Estimado do Repasse Decendial no Trimestre"},
                            {"VALOR", "Valor"}}});
    return r;
}

}  // namespace edumetra::statements
