#include "telemetry/GA.NetworkList.h"

namespace edumetra::telemetry {

namespace {
std::shared_ptr<const IConectividade>& instalada() {
    static std::shared_ptr<const IConectividade> teste;
    return teste;
}
}  // namespace

std::shared_ptr<const IConectividade> Conectividade() { return instalada(); }
void DefinirConectividade(std::shared_ptr<const IConectividade> teste) {
    instalada() = std::move(teste);
}

}  // namespace edumetra::telemetry
