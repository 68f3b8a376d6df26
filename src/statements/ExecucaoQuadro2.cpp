#include "platform/db/Connection.h"
#include "statements/CalculosQuadros.h"
#include "statements/UClasseEnsinoQuadro2.h"

namespace edumetra::statements {

ResultadoQuadro calculaQuadro2(ContextoCalculo& contexto) {
    ResultadoQuadro r;

    auto q2 = std::make_unique<rowset::RowSet>("cdsQ2");
    TEnsinoQ2::GeraQuadro(contexto, *q2, contexto.TipoQuadro2());
    auto fundeb = std::make_unique<rowset::RowSet>("cdsFundeb");
    TEnsinoQ2::GeraQuadro2(contexto, *fundeb);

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
