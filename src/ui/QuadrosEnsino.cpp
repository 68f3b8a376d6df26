#include "ui/QuadrosEnsino.h"

#include <array>

#include "statements/ExecucaoQuadro.h"
#include "statements/ExercicioQuadros.h"

namespace edumetra::ui {

namespace {

const std::array<QuadroEnsino, 9>& quadros() {
    static const std::array<QuadroEnsino, 9> tabela{{
        {"QUADRO 1", "Receitas de Impostos\nBase de Cálculo para Aplicação no Ensino"},
        {"QUADRO 2", "Relatório das Receitas Vinculadas de Educação"},
        {"QUADRO 3",
         "Despesas com Educação\nDespesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF\n"
         "e FUNDEB do Exercício e de Exercícios Anteriores"},
        {"QUADRO 4", "Movimentação Financeira da Educação"},
        {"QUADRO 5", "Aplicações com Recursos do FUNDEB"},
        {"QUADRO 5.1", "Aplicações com Recursos do FUNDEF\nSaldo de Exercícios Anteriores"},
        {"QUADRO 6", "Aplicação dos Recursos Próprios em Ensino"},
        {"QUADRO 7", "Cálculo Estimado do Repasse Decendial no Trimestre"},
        {"QUADRO 8", "Quadro Resumo da Aplicação em Educação \nReceitas e Aplicações Mínimas"},
    }};
    return tabela;
}

}  // namespace

const QuadroEnsino* quadroEnsino(int numero) {
    if (numero < 0 || numero >= static_cast<int>(quadros().size())) return nullptr;
    return &quadros()[numero];
}

std::string entradaDoNumero(int numero) {
    const auto& entradas = statements::entradasQuadros();
    if (numero < 0 || numero >= static_cast<int>(entradas.size())) return {};
    return entradas[static_cast<std::size_t>(numero)];
}

void defineExercicio(int numero, int exercicio) {
    statements::defineExercicio(entradaDoNumero(numero), std::to_string(exercicio));
}

}  // namespace edumetra::ui
