#pragma once
// Whether the machine is known to be offline. The desktop program installs a test backed
// by the system's network information; without one the state is unknown and requests go
// out (and fail silently when there is no network).

#include <memory>

namespace edumetra::telemetry {

class IConectividade {
public:
    virtual ~IConectividade() = default;
    // True only when the system reports that no network reaches the internet. Called from
    // the request threads: implementations must be thread-safe.
    virtual bool SemInternet() const = 0;
};

// The test in force (none by default). Set on the user-interface thread.
std::shared_ptr<const IConectividade> Conectividade();
void DefinirConectividade(std::shared_ptr<const IConectividade> teste);

}  // namespace edumetra::telemetry
