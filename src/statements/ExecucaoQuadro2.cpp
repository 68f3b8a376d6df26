#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro2.h"

namespace edumetra::statements {

namespace {

// Forecast source of Quadro 2 when the caller has none from the configuration ([EDUMETRA]
// "QUADRO2"): "O", by budget. The computation gives the same rows for "O" and "C".
const char* const kTipoQ2Padrao = "O";

}  // namespace

ResultadoQuadro calculaQuadro2(db::Connection& conexao, const PedidoQuadro& pedido) {
    ResultadoQuadro r;
    r.quadro = "QUADRO 2";
    r.titulo = "Relatório das Receitas Vinculadas de Educação";
    definePeriodo(TEnsinoQ2::Periodo, pedido);

    auto q2 = std::make_unique<rowset::RowSet>("cdsQ2");
    TEnsinoQ2::GeraQuadro(conexao, *q2, kTipoQ2Padrao);
    auto fundeb = std::make_unique<rowset::RowSet>("cdsFundeb");
    TEnsinoQ2::GeraQuadro2(conexao, *fundeb);

    r.conjuntos.push_back({"cdsQ2", std::move(q2),
                           {{"QUADRO", "Quadro"},
                            {"TITULO", "Linha"},
                            {"FONGRUPO", "Fonte Recurso"},
                            {"VINGRUPO", "Cód."},
                            {"VINCODIGO", "Aplic."},
                            {"CODRE", "Receita"},
                            {"NOMRE", "Classificação Econômica da Receita"},
                            {"PREV_INICIAL", "Previsão Inicial do Exercício"},
                            {"PREV_ATUAL", "Previsão Atualizada do Exercício"},
                            {"ACUMULADO", "Arrecadação até o Período"}}});
    r.conjuntos.push_back({"cdsFundeb", std::move(fundeb),
                           {{"TITULO", "Receitas da Complementação do Fundeb"},
                            {"ACUMULADO", "Transferências Recebidas"},
                            {"ACUMULADOF", "Receitas de Aplicações Financeiras"}}});
    return r;
}

}  // namespace edumetra::statements
