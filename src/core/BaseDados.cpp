#include "core/BaseDados.h"

#include "core/BancoExiste.h"
#include "core/BaseDadosImpl.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/ExercicioDaEntidade.h"
#include "core/funcoes.h"
#include "platform/db/Error.h"
#include "platform/rowset/Provider.h"

namespace edumetra::core {

namespace {

Tdm* moduloAtual = nullptr;

// Opens the current year's database; a database that does not open is reported as missing.
db::Connection abreBancoAtual(const Ambiente& ambiente, std::string& caminho) {
    const auto nuva = LerConfiguracao(ambiente);
    const auto diagnostico = VerificaBanco(NomeBanco(AnoAtual(nuva)), "D", ambiente);
    if (!diagnostico.abre) throw ErroBancoInacessivel(diagnostico);
    caminho = CaminhoBancoAtual(ambiente);
    try {
        return db::Connection::open(ParametrosConexao(caminho, ambiente));
    } catch (const db::Error& erro) {
        throw ErroBancoInacessivel({false, caminho, erro.what()});
    }
}

void abreConsulta(rowset::RowSet& rowSet, db::Connection& conexao, const char* sql) {
    auto transacao = conexao.begin();
    rowset::openFromQuery(rowSet, transacao, sql);
    transacao.commit();
}

}  // namespace

Tdm::Tdm(const Ambiente& ambiente) {
    std::string caminho;
    auto conexao = abreBancoAtual(ambiente, caminho);
    impl_ = std::make_unique<Impl>(ambiente, caminho, std::move(conexao));
    impl_->cadcli = std::make_unique<TCadCli>(impl_->conexao, -1);

    Impl* d = impl_.get();
    const auto particao = [d] { return d->cadcli->GetDB(); };
    impl_->cliente.setPartitionSource(particao);
    impl_->logo.setPartitionSource(particao);
    DefineCamposAssinatura(impl_->assinatura);
}

Tdm::~Tdm() {
    if (moduloAtual == this) moduloAtual = nullptr;
}

db::Connection& Tdm::Conexao() { return impl_->conexao; }

db::Connection* Tdm::ConexaoAnt() {
    if (!impl_->conexaoAnt) {
        const auto& ambiente = impl_->ambiente;
        const auto nuva = LerConfiguracao(ambiente);
        if (!BancoExiste(NomeBanco(AnoAnterior(nuva)), "DA", ambiente)) return nullptr;
        impl_->conexaoAnt.emplace(
            db::Connection::open(ParametrosConexao(CaminhoBancoAnterior(ambiente), ambiente)));
    }
    return &*impl_->conexaoAnt;
}

const std::string& Tdm::DataBase() const { return impl_->dataBase; }
const Ambiente& Tdm::ambiente() const { return impl_->ambiente; }
TCadCli& Tdm::CADCLI() { return *impl_->cadcli; }

void Tdm::assumeSessao(const Sessao& sessao) {
    impl_->sessao = sessao;
    const auto particao = particaoDaSessao(sessao);
    if (!particao) return;
    impl_->cadcli->refreshConnection(*particao);
    impl_->clienteCarregado = false;
}

std::string Tdm::getNUVA_Usuario() const { return impl_->sessao.usuario; }
std::string Tdm::getNUVA_Codigo() const { return impl_->sessao.codigo; }
std::string Tdm::getNUVA_Login() const { return impl_->sessao.login; }
const Sessao& Tdm::sessao() const { return impl_->sessao; }

rowset::RowSet& Tdm::cdsCliente() {
    if (!impl_->clienteCarregado) reabreCliente();
    return impl_->cliente;
}

rowset::RowSet& Tdm::cdsLogo() {
    if (!impl_->logoCarregado) {
        abreConsulta(impl_->logo, impl_->conexao, "select * from LOGO");
        impl_->logoCarregado = true;
    }
    return impl_->logo;
}

// A partitioned database keeps one registration row per partition: the cursor is put on
// the row of the partition in use, which the report header reads.
void Tdm::reabreCliente() {
    auto& cliente = impl_->cliente;
    abreConsulta(cliente, impl_->conexao, "select * from CADCLI");
    impl_->clienteCarregado = true;
    const int particao = impl_->cadcli->GetDB();
    if (particao >= 0 && cliente.fieldIndex("DB") >= 0)
        cliente.locate("DB", {rowset::Cell(static_cast<std::int32_t>(particao))});
}

int Tdm::ExercicioDaEntidade() {
    return core::ExercicioDaEntidade(impl_->conexao, impl_->ambiente,
                                     impl_->cadcli->FiltraDB("", "WHERE"));
}

std::string Tdm::CaptionForm() const { return VersaoExe(); }

Tdm* dm() { return moduloAtual; }
void definirDm(Tdm* modulo) { moduloAtual = modulo; }

}  // namespace edumetra::core
