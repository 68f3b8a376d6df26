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

ResultadoQuadro calculaQuadro8(db::Connection& conexao, const PedidoQuadro& pedido) {
    ResultadoQuadro r;
    r.quadro = "QUADRO 8";
    r.titulo = "Quadro Resumo da Aplicação em Educação";
    definePeriodo(TEnsinoQ9::Periodo, pedido);
    // Without a fiscal year in the request, the year of the period (one database per year).
    if (pedido.exercicio.empty()) TEnsinoQ9::Periodo.Exercicio = std::to_string(pedido.ate.year);

    rowset::RowSet a("cdsQ9A");
    TEnsinoQ9::GeraQuadroA(conexao, a);
    auto b = std::make_unique<rowset::RowSet>("cdsQ9B");
    TEnsinoQ9::GeraQuadroB(conexao, *b);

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
