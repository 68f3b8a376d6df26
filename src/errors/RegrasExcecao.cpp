#include "errors/RegrasExcecao.h"

#include "errors/RegrasInternas.h"
#include "errors/TextoRegras.h"

namespace edumetra::errors {

using texto::CR;

CaixaErro TraduzErro(const ErroTraduzivel& erro) {
    const std::string& m = erro.mensagem;
    CaixaErro caixa;
    switch (erro.origem) {
    case OrigemErro::AcessoDados: return regras::regraBanco(m, erro.condicao, true);
    case OrigemErro::BancoDados: return regras::regraBanco(m, erro.condicao, false);
    case OrigemErro::Conversao:
        caixa.texto =
            std::string("Data ou Número Inválido.") + CR +
            " Verifique se os dados digitados estão dentro da faixa permitida! O seguinte Erro "
            "Ocorreu:" +
            m;
        return caixa;
    case OrigemErro::AcessoMemoria:
        caixa.mostra = erro.depurador;
        caixa.texto = std::string("Erro de violação de compartilhamento de Memória.") + CR +
                      "Erro interno da aplicação.Anote o módulo que você está operando" + CR +
                      " e contate seu representante..." + CR + CR + m;
        return caixa;
    case OrigemErro::Usuario:
        caixa.texto = m;
        caixa.mostra = !m.empty();
        return caixa;
    case OrigemErro::Outro: break;
    }
    return regras::regraGenerica(m);
}

}  // namespace edumetra::errors
