#include "telemetry/GA.Core.GoogleAnalytics.h"

#include <ctime>

#include "telemetry/GA.Core.ClienteId.h"
#include "telemetry/GA.Core.Http.h"

namespace edumetra::telemetry {

namespace {

std::shared_ptr<TGoogleAnalytics>& unico() {
    static std::shared_ptr<TGoogleAnalytics> cliente;
    return cliente;
}

std::int64_t agora() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::string semBarraFinal(std::string endereco) {
    while (!endereco.empty() && endereco.back() == '/') endereco.pop_back();
    return endereco;
}

}  // namespace

TGoogleAnalytics::TGoogleAnalytics(const DadosCriacao& dados)
    : cidade_(dados.cidade),
      uf_(dados.estado),
      pais_(dados.pais),
      primeiraAbertura_(dados.primeiraAbertura) {
    PreparaHttp();
    const auto inicio = SegundosLocais();
    estado_.cid = GeraClienteId(inicio);
    estado_.sid = std::to_string(inicio);
    estado_.sr = dados.resolucao;
    estado_.sd = dados.profundidade;
    estado_.uap = dados.plataforma.nome;
    estado_.uapv = dados.plataforma.versao;
    estado_.geoid = dados.cidade + "," + dados.estado + "," + dados.pais;
    estado_.url = semBarraFinal(dados.endereco) + kCaminhoColeta;
    estado_.tempoLimite = dados.tempoLimite;
}

IGoogleAnalytics::Ptr TGoogleAnalytics::New(const std::string& AGooglePropertyID,
                                            const std::string& AUserID, const DadosCriacao& dados) {
    auto& cliente = unico();
    if (!cliente) cliente = std::make_shared<TGoogleAnalytics>(dados);
    cliente->estado_.tid = AGooglePropertyID;
    cliente->estado_.uid = AUserID;
    return cliente;
}

bool TGoogleAnalytics::Existe() { return unico() != nullptr; }

void TGoogleAnalytics::Libera() {
    auto cliente = std::move(unico());
    unico().reset();
    if (!cliente) return;
    const TInvoker invoker = cliente->invoker_;
    cliente.reset();
    invoker.AguardaConclusao(std::chrono::milliseconds(500));
}

IGoogleAnalytics::Ptr TGoogleAnalytics::GooglePropertyID(const std::string& Value) {
    estado_.tid = Value;
    return shared_from_this();
}
IGoogleAnalytics::Ptr TGoogleAnalytics::ClienteID(const std::string& Value) {
    estado_.cid = Value;
    return shared_from_this();
}
IGoogleAnalytics::Ptr TGoogleAnalytics::UserID(const std::string& Value) {
    estado_.uid = Value;
    return shared_from_this();
}
IGoogleAnalytics::Ptr TGoogleAnalytics::URL(const std::string& Value) {
    estado_.url = Value;
    return shared_from_this();
}

// Checks the measurement id, hands the report to a thread of its own with a copy of the
// client's state, and records the time of the report.
IGoogleAnalytics::Ptr TGoogleAnalytics::relata(Relato relato) {
    if (estado_.tid.empty()) throw ErroAnalytics("Google Property ID \"TID\" não informado!");
    EstadoCliente estado = estado_;
    estado.conectividade = Conectividade();
    invoker_.Executa([estado = std::move(estado), hits = hits_, ultimo = ultimoRelato_,
                      relato = std::move(relato)] {
        const auto parametros = ParametrosDoRelato(estado, *hits, ultimo, agora(), relato);
        if (const auto pedido = PreparaEnvio(estado, parametros)) EnviaGet(*pedido);
    });
    ultimoRelato_ = agora();
    return shared_from_this();
}

IGoogleAnalytics::Ptr TGoogleAnalytics::Event(const std::string& AAction,
                                              const std::vector<std::string>& AParams) {
    return relata(FabricaRelatos::Event(AAction, AParams));
}
IGoogleAnalytics::Ptr TGoogleAnalytics::Exception(const std::string& ADescription, bool AIsFatal) {
    return relata(FabricaRelatos::Exception(ADescription, AIsFatal));
}
IGoogleAnalytics::Ptr TGoogleAnalytics::ScreenView(const std::string& AScreenName) {
    return relata(FabricaRelatos::ScreenView(estado_.app.AppName, AScreenName));
}
IGoogleAnalytics::Ptr TGoogleAnalytics::PageView(const std::string& APage,
                                                 const std::string& ATitle) {
    return relata(FabricaRelatos::PageView(APage, ATitle));
}
IGoogleAnalytics::Ptr TGoogleAnalytics::FirstVisit(const std::string& APage,
                                                   const std::string& ATitle) {
    return relata(FabricaRelatos::FirstVisit(APage, ATitle));
}
IGoogleAnalytics::Ptr TGoogleAnalytics::FormOpen(const std::string& pFormName) {
    return relata(FabricaRelatos::PageView(pFormName, {}));
}
IGoogleAnalytics::Ptr TGoogleAnalytics::StartSession(const std::string& APage,
                                                     const std::string& ATitle) {
    relata(FabricaRelatos::SessionStart(cidade_, uf_, pais_, estado_.app.AppVersion, estado_.uid));
    if (primeiraAbertura_) FirstVisit(APage, ATitle);
    return shared_from_this();
}
IGoogleAnalytics::Ptr TGoogleAnalytics::EndSession() {
    relata(FabricaRelatos::SessionEnd());
    ultimoRelato_ = 0;
    return shared_from_this();
}

void TGoogleAnalytics::PrepareParams(Parametros& Params) {
    PreparaParametros(estado_, *hits_, ultimoRelato_, agora(), Params);
}

void TGoogleAnalytics::SendRequest(const Parametros& pParams, const std::string& /*pBody*/) {
    EstadoCliente estado = estado_;
    estado.conectividade = Conectividade();
    if (const auto pedido = PreparaEnvio(estado, pParams)) EnviaGet(*pedido);
}

}  // namespace edumetra::telemetry
