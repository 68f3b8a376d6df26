#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro1.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro1(ContextoCalculo& contexto) {
    ResultadoQuadro r;
    auto cds = std::make_unique<rowset::RowSet>("cdsQ1");
    TEnsinoQ1::GeraQuadro(contexto, *cds);
    r.conjuntos.push_back({"cdsQ1", std::move(cds),
                           {{"TITULO", "Discriminação"},
                            {"PREV_INICIAL", "Previsão Inicial do Exercício"},
                            {"PREV_ATUAL", "Previsão Atualizada do Exercício"},
                            {"ACUMULADO", "Arrecadação até o Período"}}});
    return r;
}

}  // namespace edumetra::statements
