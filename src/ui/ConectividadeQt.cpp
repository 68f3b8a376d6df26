#include "ui/ConectividadeQt.h"

#include <atomic>
#include <memory>

#include <QNetworkInformation>

#include "telemetry/GA.NetworkList.h"

namespace edumetra::ui {

namespace {

// The last state the system reported, kept where the request threads can read it.
class ConectividadeQt : public telemetry::IConectividade {
public:
    explicit ConectividadeQt(QNetworkInformation& informacao) {
        atualiza(informacao.reachability());
        QObject::connect(&informacao, &QNetworkInformation::reachabilityChanged, &informacao,
                         [this](QNetworkInformation::Reachability r) { atualiza(r); });
    }
    bool SemInternet() const override { return semRede_.load(); }

private:
    void atualiza(QNetworkInformation::Reachability r) {
        semRede_.store(r == QNetworkInformation::Reachability::Disconnected);
    }
    std::atomic<bool> semRede_{false};
};

}  // namespace

void InstalaConectividadeQt() {
    static bool instalada = false;
    if (instalada) return;
    instalada = true;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    QNetworkInformation* informacao = QNetworkInformation::instance();
    if (!informacao) return;
    // Lives as long as the program: the network information object outlives every form.
    static const auto teste = std::make_shared<ConectividadeQt>(*informacao);
    telemetry::DefinirConectividade(teste);
}

}  // namespace edumetra::ui
