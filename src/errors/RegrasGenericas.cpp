// The rules for errors that come from neither the database nor a conversion, and the boxes
// of an unknown table or column and of a failed connection that other rules share.
#include "errors/RegrasInternas.h"
#include "errors/TextoRegras.h"

namespace edumetra::errors::regras {

using namespace texto;

namespace {

const std::string kComoAtualizar = std::string("Como: ") + Q + "Módulo Principal" + Q + "- Menu " +
                                   Q + "Utilitarios" + Q + "-" + Q +
                                   "Atualização da Base de Dados" + Q + " !!!";

CaixaErro caixaEstrutura(std::string texto) {
    CaixaErro caixa;
    caixa.titulo = "ERRO DE ESTRUTURA";
    caixa.texto = std::move(texto);
    return caixa;
}

}  // namespace

CaixaErro caixaFalhaConexao(std::string_view m, bool mostraParametros) {
    CaixaErro caixa;
    caixa.texto = std::string(kTextoFalhaConexao) + std::string(m);
    caixa.reconecta = true;
    caixa.mostraParametros = mostraParametros;
    return caixa;
}

// N: the text from the 15th character up to the next line feed ("Table unknown" and one
// separator come before it).
CaixaErro caixaTabelaDesconhecida(std::string_view m) {
    const auto nome = ateQuebraDeLinha(m, 15);
    return caixaEstrutura(
        "A Tabela " + std::string(Q) + nome + Q + " não foi encontrada no banco de dados !! " + CR +
        "Atualize a estrutura dos arquivos!!!" + CR + kComoAtualizar + CR + CR +
        "Caso a atualização não resolver o problema, atualize a " + Q + "Definição das tabelas" +
        Q + "-" + Q + "TABDEF" + Q + " pelo atualizador automático ou pela internet no site. ");
}

// N: the text 8 characters after the first "UNKNOWN" up to the next line feed.
CaixaErro caixaColunaDesconhecida(std::string_view m) {
    const auto p = pos("UNKNOWN", maiusculas(m));
    const auto nome = ateQuebraDeLinha(m, p + 8, 19999);
    return caixaEstrutura(
        "O Campo " + std::string(Q) + nome + Q + " não foi encontrado na tabela !! " + CR +
        "Atualize a estrutura dos arquivos!!!" + CR + kComoAtualizar + CR + CR +
        "Caso a atualização não resolver o problema, atualize a " + Q + "Definição das tabelas" +
        Q + "-" + Q + "TABDEF" + Q + " através do módulo " + Q +
        "atualizador automático via internet" + Q + " ou pelo site.");
}

CaixaErro regraGenerica(std::string_view m) {
    const auto maior = maiusculas(m);
    if (contem(maior, "TABLE UNKNOWN")) return caixaTabelaDesconhecida(m);
    if (contem(maior, "COLUMN UNKNOWN")) return caixaColunaDesconhecida(m);
    if (contem(maior, "UNABLE TO COMPLETE")) return caixaFalhaConexao(m, true);
    CaixaErro caixa;
    caixa.texto = std::string("O seguinte erro ocorreu...") + CR + "Erro:" + std::string(m);
    return caixa;
}

}  // namespace edumetra::errors::regras
