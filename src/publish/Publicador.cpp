#include "publish/Publicador.h"

#include <fstream>
#include <iterator>

#include "audit/PlataformaLog.h"
#include "core/Interacao.h"
#include "core/funcoes.h"
#include "platform/db/Error.h"
#include "publish/ArquivoTemporario.h"

namespace edumetra::publish {

namespace {

db::Bytes leArquivo(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada) throw std::runtime_error("O arquivo PDF não foi gerado.");
    return db::Bytes(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

}  // namespace

Publicador::Publicador(core::Tdm& principal, std::string codigoUsuario)
    : principal_(principal), codigoUsuario_(std::move(codigoUsuario)), dmLog_(audit::dadosPlataforma(principal.ambiente())) {}

bool Publicador::PodePublicar(db::Connection& conexao) {
    return publish::PodePublicar(conexao, principal_.CADCLI(), codigoUsuario_, principal_.ambiente());
}

DireitoPublicacao Publicador::VerificaDireito() {
    const CifraSenha cifra(ChaveCifraInstalacao(principal_.ambiente()));
    return publish::VerificaDireito(principal_.Conexao(), principal_.CADCLI(), codigoUsuario_, cifra);
}

ResultadoPublicacao Publicador::Publica(const core::PedidoPublicacao& pedido,
                                        core::RelatorioExportavel& relatorio) {
    const ArquivoTemporario arquivo(audit::dadosPlataforma(principal_.ambiente()).nomePrograma + pedido.sigla +
                                    ".PDF");
    relatorio.ExportaPDF(arquivo.caminho());
    const db::Bytes pdf = leArquivo(arquivo.caminho());
    // The triggers of a database that logs by itself read the session context of this write.
    dmLog_.logPorTriggers();
    try {
        const LinhaGravada linha =
            publicaComBloqueio(principal_.Conexao(), principal_.CADCLI(), pedido, pdf,
                               [this](const LinhaGravada& l) { DSPTAB_TRANSP_WEBAfterUpdateRecord(l); });
        return linha.tipo == audit::TipoAtualizacao::Incluido ? ResultadoPublicacao::Publicado
                                                              : ResultadoPublicacao::Substituido;
    } catch (const db::Error& e) {
        if (erroChaveUnica(e.what())) realinhaGerador(principal_.Conexao());
        throw;
    }
}

bool Publicador::GravaPublicacao(const core::PedidoPublicacao& pedido, core::RelatorioExportavel& relatorio) {
    try {
        Publica(pedido, relatorio);
        return true;
    } catch (const db::Error& e) {
        DSTABWEBReconcileError(e.what());
    } catch (const std::exception& e) {
        core::Mensagem(std::string("O seguinte erro ocorreu:\n") + e.what(), core::TipoMensagem::Erro, core::Botao::OK);
    }
    return false;
}

void Publicador::DSPTAB_TRANSP_WEBAfterUpdateRecord(const LinhaGravada& linha) {
    dmLog_.logAlteracaoRegistro(principal_.getNUVA_Usuario(), "", "TAB_TRANSP_WEB", static_cast<int>(linha.tipo),
                                linha.registro);
}

void Publicador::DSTABWEBReconcileError(const std::string& erro) {
    core::Mensagem("Atenção: O seguinte erro ocorreu: \n\n" + erro + "\n\nOperação Cancelada !!!",
                   core::TipoMensagem::Informacao, core::Botao::OK);
    if (erroChaveUnica(erro))
        core::interacao().mensagem("O sistema tentou corrigir o problema! Tente imprimir o relatório novamente!",
                                   core::TipoMensagem::Aviso, core::Botao::OK, "Atenção");
}

}  // namespace edumetra::publish
