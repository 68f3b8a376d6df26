#include "cli/BaseDados.h"

#include <filesystem>

#include "core/Arquivos.h"
#include "core/BancoExiste.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/DiretorioIni.h"
#include "core/ErroUsuario.h"
#include "platform/db/Statement.h"

namespace edumetra::cli {

namespace {

const char* const kBancoNaoEncontrado =
    "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.";

}  // namespace

db::Connection abreBancoAtual(const std::string& pastaIni) {
    if (!pastaIni.empty() && !std::filesystem::is_directory(core::caminhoFs(pastaIni)))
        throw core::ErroUsuario("Pasta de configuração não encontrada: " + pastaIni);
    core::DefinirPastaIni(pastaIni);
    const core::Ambiente ambiente = core::AmbienteDoProcesso();
    const std::string pasta = core::DiretorioIni(core::kArquivoConfiguracao, ambiente);
    const auto arquivo = core::localizarArquivo(core::caminhoFs(pasta), core::kArquivoConfiguracao);
    if (!std::filesystem::is_regular_file(arquivo))
        throw core::ErroUsuario("Arquivo de configuração NUVA.INI não encontrado em " + pasta);

    const core::IniFile nuva = core::LerConfiguracao(ambiente);
    const std::string nome = core::NomeBanco(core::AnoAtual(nuva));
    if (!core::BancoExiste(nome, "D", ambiente)) throw core::ErroUsuario(kBancoNaoEncontrado);
    return db::Connection::open(
        core::ParametrosConexao(core::CaminhoBancoAtual(ambiente), ambiente));
}

std::optional<db::Connection> abreBancoAnterior() {
    const core::Ambiente ambiente = core::AmbienteDoProcesso();
    const core::IniFile nuva = core::LerConfiguracao(ambiente);
    if (!core::BancoExiste(core::NomeBanco(core::AnoAnterior(nuva)), "DA", ambiente)) return std::nullopt;
    return db::Connection::open(core::ParametrosConexao(core::CaminhoBancoAnterior(ambiente), ambiente));
}

std::string nomeDaEntidade(db::Connection& conexao) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "SELECT CLNT1 FROM CADCLI");
    st.execute();
    std::string nome;
    if (st.next() && !st[0].isNull()) nome = st[0].asText();
    tr.commit();
    return nome;
}

int exercicioDaEntidade(db::Connection& conexao) {
    {
        db::Transaction tr = conexao.begin();
        db::Statement st(tr, "SELECT MEXER FROM CADCLI");
        st.execute();
        if (st.next() && !st[0].isNull()) {
            const db::Value& mexer = st[0];
            if (mexer.kind() == db::Value::Kind::Text) {
                try {
                    return std::stoi(mexer.asText());
                } catch (const std::exception&) {
                    throw core::ErroUsuario("Exercício da entidade inválido em CADCLI.MEXER: " +
                                            mexer.asText());
                }
            }
            return static_cast<int>(mexer.asInt());
        }
    }
    const std::string ano = core::AnoAtual(core::LerConfiguracao());
    try {
        return std::stoi(ano);
    } catch (const std::exception&) {
        throw core::ErroUsuario("Exercício inválido no NUVA.INI: " + ano);
    }
}

}  // namespace edumetra::cli
