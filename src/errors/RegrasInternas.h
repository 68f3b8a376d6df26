#pragma once
// The two tables of rules behind TraduzErro, and the boxes they share.

#include <string_view>

#include "errors/RegrasExcecao.h"

namespace edumetra::errors::regras {

// Rules for the data-access layer's and the other database errors (the condition read
// from the error code first, then the texts). acessoDados: the data-access layer's own.
CaixaErro regraBanco(std::string_view m, CondicaoBanco condicao, bool acessoDados);

// Rules for any other error.
CaixaErro regraGenerica(std::string_view m);

// "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" M, then the reconnection (with or without the list
// of the connection's parameters).
CaixaErro caixaFalhaConexao(std::string_view m, bool mostraParametros);

// The structure boxes of an unknown table or column, with the name read from M.
CaixaErro caixaTabelaDesconhecida(std::string_view m);
CaixaErro caixaColunaDesconhecida(std::string_view m);

}  // namespace edumetra::errors::regras
