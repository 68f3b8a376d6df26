#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro3.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro3(ContextoCalculo& contexto) {
    ResultadoQuadro r;
    auto cds = std::make_unique<rowset::RowSet>("cdsQ3");
    // The statement's own report: the Quadro 3 exclusions apply.
    TEnsinoQ3::GeraQuadro(contexto, *cds, "3");
    r.conjuntos.push_back({"cdsQ3", std::move(cds),
                           {{"SUBFUNCAO", "Sub Função"},
                            {"FONGRUPO", "Fonte Recurso"},
                            {"VINGRUPO", "Aplic."},
                            {"VINCODIGO", "Cód."},
                            {"CATEC", "Classificação Econômica"},
                            {"NOME", "Nome"},
                            {"INICIAL", "Dotação Inicial"},
                            {"ATUALIZADO", "Dotação Atualizada"},
                            {"EMPENHADO", "Despesa Empenhada"},
                            {"LIQUIDADO", "Despesa Liquidada"},
                            {"PAGO", "Despesa Paga"}}});
    return r;
}

}  // namespace edumetra::statements
