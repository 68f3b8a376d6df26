#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro8.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro7(ContextoCalculo& contexto) {
    ResultadoQuadro r;
    auto cds = std::make_unique<rowset::RowSet>("cdsQ8");
    TEnsinoQ8::GeraQuadro(contexto, *cds);
    r.conjuntos.push_back({"cdsQ8", std::move(cds),
                           {{"TITULO", "Cálculo Estimado do Repasse Decendial no Trimestre"},
                            {"VALOR", "Valor"}}});
    return r;
}

}  // namespace edumetra::statements
