#include "ui/QuadrosEnsino.h"

#include <array>

#include "statements/UClasseEnsinoQuadro1.h"

namespace edumetra::ui {

namespace {

statements::PeriodoEnsino* const Q1 = &statements::TEnsinoQ1::Periodo;

// The classes whose fiscal year each statement needs, as comments until they exist:
//   1 TEnsinoQ2; 2 TEnsinoQ3; 3 TEnsinoQ4; 4 TEnsinoQ5 and TEnsinoQ2; 5 TEnsinoQ51;
//   6 TEnsinoQ6 and TEnsinoQ1; 7 TEnsinoQ8; 8 TEnsinoQ9.
const std::array<QuadroEnsino, 9>& quadros() {
    static const std::array<QuadroEnsino, 9> tabela{{
        {"QUADRO 1", "Receitas de Impostos\nBase de Cálculo para Aplicação no Ensino", {Q1}},
        {"QUADRO 2", "Relatório das Receitas Vinculadas de Educação", {/* TEnsinoQ2 */}},
        {"QUADRO 3",
         "Despesas com Educação\nDespesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF\n"
         "e FUNDEB do Exercício e de Exercícios Anteriores",
         {/* TEnsinoQ3 */}},
        {"QUADRO 4", "Movimentação Financeira da Educação", {/* TEnsinoQ4 */}},
        {"QUADRO 5", "Aplicações com Recursos do FUNDEB", {/* TEnsinoQ5, TEnsinoQ2 */}},
        {"QUADRO 5.1", "Aplicações com Recursos do FUNDEF\nSaldo de Exercícios Anteriores", {/* TEnsinoQ51 */}},
        {"QUADRO 6", "Aplicação dos Recursos Próprios em Ensino", {/* TEnsinoQ6 */ Q1}},
        {"QUADRO 7", "Cálculo Estimado do Repasse Decendial no Trimestre", {/* TEnsinoQ8 */}},
        {"QUADRO 8", "Quadro Resumo da Aplicação em Educação \nReceitas e Aplicações Mínimas", {/* TEnsinoQ9 */}},
    }};
    return tabela;
}

}  // namespace

const QuadroEnsino* quadroEnsino(int numero) {
    if (numero < 0 || numero >= static_cast<int>(quadros().size())) return nullptr;
    return &quadros()[numero];
}

void defineExercicio(const QuadroEnsino& quadro, int exercicio) {
    for (statements::PeriodoEnsino* periodo : quadro.periodos) periodo->Exercicio = std::to_string(exercicio);
}

}  // namespace edumetra::ui
