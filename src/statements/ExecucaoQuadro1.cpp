#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/PreparacaoQuadro1.h"
#include "statements/UClasseEnsinoQuadro1.h"

namespace edumetra::statements {

void definePeriodo(PeriodoEnsino& periodo, const PedidoQuadro& pedido) {
    if (!pedido.exercicio.empty()) periodo.Exercicio = pedido.exercicio;
    periodo.DataIni = literalData(pedido.de);
    periodo.DataFim = literalData(pedido.ate);
    periodo.Divisor = pedido.unidade == 1000 ? 1000 : 1;
}

ResultadoQuadro calculaQuadro1(db::Connection& conexao, const PedidoQuadro& pedido) {
    ResultadoQuadro r;
    r.quadro = "QUADRO 1";
    r.titulo = "Receitas de Impostos - Base de Cálculo para Aplicação no Ensino";
    PreparaCodigosReceita(conexao);
    definePeriodo(TEnsinoQ1::Periodo, pedido);
    auto cds = std::make_unique<rowset::RowSet>("cdsQ1");
    TEnsinoQ1::GeraQuadro(conexao, *cds);
    r.conjuntos.push_back({"cdsQ1", std::move(cds),
                           {{"TITULO", "Discriminação"},
                            {"PREV_INICIAL", "Previsão Inicial do Exercício"},
                            {"PREV_ATUAL", "Previsão Atualizada do Exercício"},
                            {"ACUMULADO", "Arrecadação até o Período"}}});
    return r;
}

}  // namespace edumetra::statements
