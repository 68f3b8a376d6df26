#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro4.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro4(ContextoCalculo& contexto) {
    ResultadoQuadro r;
    auto cds = std::make_unique<rowset::RowSet>("cdsQ4");
    TEnsinoQ4::GeraQuadro(contexto, *cds);
    r.conjuntos.push_back({"cdsQ4", std::move(cds),
                           {{"UG", "Órgão"},
                            {"FONGRUPO", "Fonte"},
                            {"GRUPO", "Grupo"},
                            {"TITULO", "Título"},
                            {"VINGRUPO", "Código"},
                            {"VINCODIGO", "Aplicação"},
                            {"CONTA", "Conta"},
                            {"SALDO_ANT", "Saldo Ex. Anterior"},
                            {"TIPOANT", "D/C"},
                            {"ENTRADAS", "Entradas"},
                            {"SAIDAS", "Saídas"},
                            {"SALDO", "Saldo Atual"},
                            {"TIPO", "D/C"}}});
    return r;
}

}  // namespace edumetra::statements
