#include "publish/Publicador.h"

#include <fstream>
#include <iterator>

#include "audit/PlataformaLog.h"
#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/Interacao.h"
#include "core/PontoDeTeste.h"
#include "core/TemposEspera.h"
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

// The trail names the user whose right was checked, as SENHA holds him.
audit::UsuarioLog usuarioDaTrilha(const VerificacaoDireito& direito) {
    const bool semNome = direito.nome.find_first_not_of(' ') == std::string::npos;
    return {semNome ? "Usuário " + direito.codigo : direito.nome, direito.cpf};
}

// The first letter in upper case: the command line prints the reason after "não publicado: ",
// the message stands alone.
std::string frase(std::string texto) {
    if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z')
        texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
    return texto + ".";
}

}  // namespace

std::string textoPublicacao(const core::PedidoPublicacao& pedido, ResultadoPublicacao resultado) {
    std::string texto =
        resultado == ResultadoPublicacao::Publicado
            ? "Publicado no Portal da Transparência: "
            : "Publicado no Portal da Transparência, no lugar da publicação anterior: ";
    texto += pedido.titulo;
    if (!pedido.periodo.empty()) texto += ", trimestre \"" + pedido.periodo + "\"";
    texto += ", exercício " + pedido.exercicio;
    if (!pedido.entidade.empty()) texto += ", entidade " + pedido.entidade;
    return texto + ".";
}

Publicador::Publicador(core::Tdm& principal, std::string codigoUsuario)
    : principal_(principal),
      codigoUsuario_(std::move(codigoUsuario)),
      dmLog_(audit::dadosPlataforma(principal.ambiente())) {}

bool Publicador::PodePublicar(db::Connection& conexao) {
    try {
        const CifraSenha cifra(ChaveCifraInstalacao(principal_.ambiente()));
        const VerificacaoDireito v =
            publish::VerificaDireito(conexao, principal_.CADCLI(), codigoUsuario_, cifra);
        // A row the administrator must rewrite is said; a plain refusal stays silent.
        if (v.direito == DireitoPublicacao::FormaAntiga ||
            v.direito == DireitoPublicacao::PermissaoDeOutroUsuario)
            core::Mensagem("O relatório não será publicado no Portal da Transparência: " +
                               textoDireito(v) + ".",
                           core::TipoMensagem::Aviso, core::Botao::OK);
        return v.direito == DireitoPublicacao::Pode;
    } catch (...) {
        return false;
    }
}

VerificacaoDireito Publicador::VerificaDireito() {
    const CifraSenha cifra(ChaveCifraInstalacao(principal_.ambiente()));
    return publish::VerificaDireito(principal_.Conexao(), principal_.CADCLI(), codigoUsuario_,
                                    cifra);
}

ResultadoPublicacao Publicador::Publica(const core::PedidoPublicacao& pedido,
                                        core::RelatorioExportavel& relatorio) {
    const VerificacaoDireito direito = VerificaDireito();
    if (direito.direito != DireitoPublicacao::Pode)
        throw core::ErroUsuario(frase(textoDireito(direito)));
    const int espera = core::TempoEsperaPublicacao(core::LerConfiguracao(principal_.ambiente()));
    const ArquivoTemporario arquivo(audit::dadosPlataforma(principal_.ambiente()).nomePrograma +
                                    pedido.sigla + ".PDF");
    relatorio.ExportaPDF(arquivo.caminho());
    core::pontoDeTeste("publicacao-pdf-exportado");
    const db::Bytes pdf = leArquivo(arquivo.caminho());
    const audit::UsuarioLog usuario = usuarioDaTrilha(direito);
    // The triggers of a database that logs by itself read the session context of this write.
    const bool porTriggers = dmLog_.logPorTriggers(usuario);
    if (!porTriggers) dmLog_.preparaLog();
    const AuditoriaLinha auditoria = [&](db::Transaction& tr,
                                         const LinhaGravada& l) -> std::optional<db::Transaction> {
        if (porTriggers) return std::nullopt;
        return DSPTAB_TRANSP_WEBAfterUpdateRecord(tr, l, usuario);
    };
    try {
        std::optional<LinhaGravada> linha;
        // Waiting for another workstation happens in the wait window, off the window's thread.
        core::interacao().executaEmEspera([&](core::JanelaEspera& janela) {
            janela.texto("Gravando a publicação no Portal da Transparência...");
            linha = publicaComBloqueio(principal_.Conexao(), principal_.CADCLI(), pedido, pdf,
                                       auditoria, espera);
        });
        return linha->tipo == audit::TipoAtualizacao::Incluido ? ResultadoPublicacao::Publicado
                                                               : ResultadoPublicacao::Substituido;
    } catch (const db::Error& e) {
        if (erroChaveUnica(e.what())) realinhaGerador(principal_.Conexao());
        throw;
    }
}

bool Publicador::GravaPublicacao(const core::PedidoPublicacao& pedido,
                                 core::RelatorioExportavel& relatorio) {
    try {
        const ResultadoPublicacao resultado = Publica(pedido, relatorio);
        core::Mensagem(textoPublicacao(pedido, resultado), core::TipoMensagem::Informacao,
                       core::Botao::OK);
        return true;
    } catch (const db::Error& e) {
        DSTABWEBReconcileError(e.what());
    } catch (const core::ErroUsuario& e) {
        core::Mensagem(e.what(), core::TipoMensagem::Aviso, core::Botao::OK);
    } catch (const std::exception& e) {
        core::Mensagem(std::string("O seguinte erro ocorreu:\n") + e.what(),
                       core::TipoMensagem::Erro, core::Botao::OK);
    }
    return false;
}

std::optional<db::Transaction> Publicador::DSPTAB_TRANSP_WEBAfterUpdateRecord(
    db::Transaction& publicacao, const LinhaGravada& linha, const audit::UsuarioLog& usuario) {
    return dmLog_.logAlteracaoNaTransacao(publicacao, usuario, "TAB_TRANSP_WEB",
                                          static_cast<int>(linha.tipo), linha.registro);
}

void Publicador::DSTABWEBReconcileError(const std::string& erro) {
    core::Mensagem("Atenção: O seguinte erro ocorreu: \n\n" + erro + "\n\nOperação Cancelada !!!",
                   core::TipoMensagem::Informacao, core::Botao::OK);
    if (erroChaveUnica(erro))
        core::interacao().mensagem(
            "O sistema tentou corrigir o problema! Tente imprimir o relatório novamente!",
            core::TipoMensagem::Aviso, core::Botao::OK, "Atenção");
}

}  // namespace edumetra::publish
