#include "errors/uAppException.h"

#include <algorithm>
#include <string>

#include "core/BaseDados.h"
#include "core/Interacao.h"
#include "errors/ClassificaErro.h"
#include "errors/Reconexao.h"

namespace edumetra::errors {

namespace {

core::TipoMensagem tipoDoIcone(IconeCaixa icone) {
    switch (icone) {
    case IconeCaixa::Aviso: return core::TipoMensagem::Aviso;
    case IconeCaixa::Erro: return core::TipoMensagem::Erro;
    case IconeCaixa::Informacao: break;
    }
    return core::TipoMensagem::Informacao;
}

void mostraParametros(core::Tdm& modulo) {
    CaixaErro caixa;
    caixa.texto = ParametrosVisiveis(modulo.Conexao().params());
    MostraCaixa(caixa);
}

}  // namespace

void MostraCaixa(const CaixaErro& caixa) {
    if (!caixa.mostra) return;
    std::string texto = caixa.texto;  // message boxes break lines on line feeds
    std::replace(texto.begin(), texto.end(), '\r', '\n');
    core::interacao().mensagem(texto, tipoDoIcone(caixa.icone), core::Botao::OK, caixa.titulo);
}

void TfrmAppException::AppException(const std::exception_ptr& erro) {
    const CaixaErro caixa = TraduzErro(ClassificaErro(erro));
    MostraCaixa(caixa);
    core::Tdm* modulo = core::dm();
    if (!caixa.reconecta || !modulo) return;
    if (caixa.mostraParametros) mostraParametros(*modulo);
    reconecta();
}

// A failure while reopening goes through the same rules; when it is again a lost
// connection, the next attempt follows once the user has closed its box.
void TfrmAppException::reconecta() {
    for (int tentativa = 1;; ++tentativa) {
        core::Tdm* modulo = core::dm();
        if (!modulo) return;
        try {
            ReabreConexao(modulo->Conexao());
            return;
        } catch (...) {
            const CaixaErro caixa = TraduzErro(ClassificaErro(std::current_exception()));
            MostraCaixa(caixa);
            if (!caixa.reconecta || tentativa >= kTentativasReconexao) return;
            if (caixa.mostraParametros) mostraParametros(*modulo);
        }
    }
}

}  // namespace edumetra::errors
