#include <memory>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro9.h"

namespace edumetra::statements {

namespace {

// The part A lines that pass the filter, in SEQ order.
std::unique_ptr<rowset::RowSet> copiaParteA(rowset::RowSet& a, const std::string& nome,
                                            const std::string& filtro) {
    a.setFilter(filtro);
    a.setFiltered(true);
    auto copia = std::make_unique<rowset::RowSet>(nome);
    copia->copyFrom(a, true);
    copia->setIndexFieldNames("SEQ");
    a.setFiltered(false);
    return copia;
}

std::vector<ColunaTexto> colunasA() {
    return {{"GRUPO", "Grupo"}, {"TITULO", "Discriminação"}, {"VALOR", "Valor"}};
}

}  // namespace

ResultadoQuadro calculaQuadro8(ContextoCalculo& contexto) {
    ResultadoQuadro r;

    rowset::RowSet a("cdsQ9A");
    TEnsinoQ9::GeraQuadroA(contexto, a);
    auto b = std::make_unique<rowset::RowSet>("cdsQ9B");
    TEnsinoQ9::GeraQuadroB(contexto, *b);

    r.conjuntos.push_back({"cdsQ9A1", copiaParteA(a, "cdsQ9A1", " (SEQ  <= 21) "), colunasA()});
    r.conjuntos.push_back({"cdsQ9A2", copiaParteA(a, "cdsQ9A2", " (SEQ  > 21) "), colunasA()});
    r.conjuntos.push_back({"cdsQ9B", std::move(b),
                           {{"GRUPO", "Grupo"},
                            {"TITULO", "Discriminação"},
                            {"EMPENHADO", "Despesa Empenhada"},
                            {"EMPENHADO_PER", "%"},
                            {"LIQUIDADO", "Despesa Liquidada"},
                            {"LIQUIDADO_PER", "%"},
                            {"PAGO", "Despesa Paga"},
                            {"PAGO_PER", "%"}}});
    return r;
}

}  // namespace edumetra::statements
