#include "cli/BaseDados.h"

#include <filesystem>

#include "core/Arquivos.h"
#include "core/BancoExiste.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/DiretorioIni.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "platform/db/Statement.h"

namespace edumetra::cli {

db::Connection abreBancoAtual(const std::string& pastaIni) {
    std::error_code erro;
    if (!pastaIni.empty() && !std::filesystem::is_directory(core::caminhoFs(pastaIni), erro))
        throw core::ErroUsuario("Pasta de configuração não encontrada: " +
                                core::TextoResumido(pastaIni));
    core::DefinirPastaIni(pastaIni);
    const core::Ambiente ambiente = core::AmbienteDoProcesso();
    const std::string pasta = core::DiretorioIni(core::kArquivoConfiguracao, ambiente);
    const auto arquivo = core::localizarArquivo(core::caminhoFs(pasta), core::kArquivoConfiguracao);
    if (!std::filesystem::exists(arquivo, erro))  // not a plain file: LerConfiguracao says so
        throw core::ErroUsuario("Arquivo de configuração NUVA.INI não encontrado em " +
                                core::TextoResumido(pasta));

    const core::IniFile nuva = core::LerConfiguracao(ambiente);
    const std::string nome = core::NomeBanco(core::AnoAtual(nuva));
    const auto diagnostico = core::VerificaBanco(nome, "D", ambiente);
    if (!diagnostico.abre) throw core::ErroUsuario(core::MensagemBancoNaoEncontrado(diagnostico));
    return db::Connection::open(
        core::ParametrosConexao(core::CaminhoBancoAtual(ambiente), ambiente));
}

std::optional<db::Connection> abreBancoAnterior() {
    const core::Ambiente ambiente = core::AmbienteDoProcesso();
    const core::IniFile nuva = core::LerConfiguracao(ambiente);
    if (!core::BancoExiste(core::NomeBanco(core::AnoAnterior(nuva)), "DA", ambiente))
        return std::nullopt;
    return db::Connection::open(
        core::ParametrosConexao(core::CaminhoBancoAnterior(ambiente), ambiente));
}

std::string nomeDaEntidade(db::Connection& conexao) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "SELECT CLNT1 FROM CADCLI");
    st.execute();
    std::string nome;
    if (st.next()) nome = st[0].optText().value_or("");
    tr.commit();
    return nome;
}

}  // namespace edumetra::cli
