#include "statements/CalculosQuadros.h"

namespace edumetra::statements {

std::vector<ColunaTexto> colunasResultado() {
    return {{"GRUPO", "Grupo"},
            {"COLUNA1", "Coluna 1"},
            {"VALOR1", "Valor 1"},
            {"COLUNA2", "Coluna 2"},
            {"VALOR2", "Valor 2"}};
}

std::vector<ColunaTexto> colunasExecucao() {
    return {{"TITULO", "Discriminação"},
            {"EMPENHADO", "Despesa Empenhada"},
            {"EMPENHADO_PER", "%"},
            {"LIQUIDADO", "Despesa Liquidada"},
            {"LIQUIDADO_PER", "%"},
            {"PAGO", "Despesa Paga"},
            {"PAGO_PER", "%"}};
}

std::vector<ColunaTexto> colunasAplicacao() {
    auto colunas = colunasExecucao();
    colunas.insert(colunas.begin() + 1, {{"DOTACAO", "Dotação Atualizada"}, {"DOTACAO_PER", "%"}});
    colunas.insert(colunas.begin(), {{"GRUPO", "Grupo"}, {"SUBGRUPO", "Subgrupo"}});
    return colunas;
}

}  // namespace edumetra::statements
