#pragma once
// The analytics client: one per run, shared through IGoogleAnalytics. Each report is sent
// by a background thread of its own; the calling thread never waits for the network.

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "telemetry/GA.Core.AppInfo.h"
#include "telemetry/GA.Core.Envio.h"
#include "telemetry/GA.Core.Factory.h"
#include "telemetry/GA.Core.Parametros.h"
#include "telemetry/GA.Core.Plataforma.h"
#include "telemetry/GA.Invoker.h"

namespace edumetra::telemetry {

inline constexpr const char* kEnderecoColetaPadrao = "https://www.google-analytics.com";
inline constexpr const char* kCaminhoColeta = "/g/collect";

// A report asked for without a measurement id.
class ErroAnalytics : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IGoogleAnalytics {
public:
    using Ptr = std::shared_ptr<IGoogleAnalytics>;
    virtual ~IGoogleAnalytics() = default;

    virtual std::string GooglePropertyID() const = 0;
    virtual Ptr GooglePropertyID(const std::string& Value) = 0;
    virtual std::string ClienteID() const = 0;
    virtual Ptr ClienteID(const std::string& Value) = 0;
    virtual std::string UserID() const = 0;
    virtual Ptr UserID(const std::string& Value) = 0;
    virtual std::string SystemPlatform() const = 0;
    virtual std::string ScreenResolution() const = 0;
    virtual std::string URL() const = 0;
    virtual Ptr URL(const std::string& Value) = 0;
    virtual IGoogleAppInfo& AppInfo() = 0;

    virtual Ptr Event(const std::string& AAction, const std::vector<std::string>& AParams) = 0;
    virtual Ptr Exception(const std::string& ADescription, bool AIsFatal) = 0;
    virtual Ptr ScreenView(const std::string& AScreenName) = 0;
    virtual Ptr PageView(const std::string& APage, const std::string& ATitle) = 0;
    virtual Ptr FirstVisit(const std::string& APage, const std::string& ATitle) = 0;
    virtual Ptr FormOpen(const std::string& pFormName) = 0;
    virtual Ptr StartSession(const std::string& APage, const std::string& ATitle) = 0;
    virtual Ptr EndSession() = 0;
    // The common parameters (counts one more request).
    virtual void PrepareParams(Parametros& Params) = 0;
    // Sends one request on the calling thread (the body is ignored: the request is a GET).
    virtual void SendRequest(const Parametros& pParams, const std::string& pBody) = 0;
};

// What the client takes when it is created and keeps for the run.
struct DadosCriacao {
    std::string endereco = kEnderecoColetaPadrao;  // collection address, without the path
    std::string cidade, estado, pais;
    bool primeiraAbertura = false;
    std::string resolucao;     // "1920x1080"
    std::string profundidade;  // "24-bits"
    Plataforma plataforma = PlataformaDoSistema();
    std::chrono::milliseconds tempoLimite{10000};  // per request
};

class TGoogleAnalytics final : public IGoogleAnalytics,
                               public std::enable_shared_from_this<TGoogleAnalytics> {
public:
    // The run's client: created on the first call (with dados), later calls only replace
    // the measurement id and the user id.
    static Ptr New(const std::string& AGooglePropertyID, const std::string& AUserID,
                   const DadosCriacao& dados = {});
    static bool Existe();
    // Drops the run's client, waiting up to 500 ms for requests still in flight.
    static void Libera();

    explicit TGoogleAnalytics(const DadosCriacao& dados);

    std::string GooglePropertyID() const override { return estado_.tid; }
    Ptr GooglePropertyID(const std::string& Value) override;
    std::string ClienteID() const override { return estado_.cid; }
    Ptr ClienteID(const std::string& Value) override;
    std::string UserID() const override { return estado_.uid; }
    Ptr UserID(const std::string& Value) override;
    std::string SystemPlatform() const override { return estado_.uap; }
    std::string ScreenResolution() const override { return estado_.sr; }
    std::string URL() const override { return estado_.url; }
    Ptr URL(const std::string& Value) override;
    IGoogleAppInfo& AppInfo() override { return estado_.app; }

    Ptr Event(const std::string& AAction, const std::vector<std::string>& AParams) override;
    Ptr Exception(const std::string& ADescription, bool AIsFatal) override;
    Ptr ScreenView(const std::string& AScreenName) override;
    Ptr PageView(const std::string& APage, const std::string& ATitle) override;
    Ptr FirstVisit(const std::string& APage, const std::string& ATitle) override;
    Ptr FormOpen(const std::string& pFormName) override;
    Ptr StartSession(const std::string& APage, const std::string& ATitle) override;
    Ptr EndSession() override;
    void PrepareParams(Parametros& Params) override;
    void SendRequest(const Parametros& pParams, const std::string& pBody) override;

private:
    Ptr relata(Relato relato);

    EstadoCliente estado_;
    std::string cidade_, uf_, pais_;
    bool primeiraAbertura_;
    std::shared_ptr<ContadorHits> hits_ = std::make_shared<ContadorHits>(0);
    std::int64_t ultimoRelato_ = 0;  // seconds since 1970; set on the calling thread
    TInvoker invoker_;
};

}  // namespace edumetra::telemetry
