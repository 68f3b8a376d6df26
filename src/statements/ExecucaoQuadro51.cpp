#include <string>

#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro51.h"

namespace edumetra::statements {

namespace {

std::vector<ColunaTexto> colunasValor() { return {{"TITULO", "Discriminação"}, {"VALOR", "Valor"}}; }

}  // namespace

ResultadoQuadro calculaQuadro51(ContextoCalculo& contexto) {
    ResultadoQuadro r;

    auto a = std::make_unique<rowset::RowSet>("cdsQ51A");
    TEnsinoQ51::Totais totais = TEnsinoQ51::GeraQuadroA(contexto, *a);
    auto b = std::make_unique<rowset::RowSet>("cdsQ51B");
    TEnsinoQ51::GeraQuadroB(contexto, *b, totais);
    auto c = std::make_unique<rowset::RowSet>("cdsQ51C");
    TEnsinoQ51::GeraQuadroC(contexto, *c, totais);

    r.conjuntos.push_back({"cdsQ51A", std::move(a), colunasValor()});
    r.conjuntos.push_back({"cdsQ51B", std::move(b), colunasAplicacao()});
    r.conjuntos.push_back({"cdsQ51C", std::move(c), colunasValor()});
    return r;
}

}  // namespace edumetra::statements
