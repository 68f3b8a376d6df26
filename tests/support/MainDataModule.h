#pragma once
// Installs a main data module as the program's own for as long as the guard lives, and
// uninstalls it however the test leaves the scope (a failed ASSERT returns early): no
// dangling module stays installed for the next test.

#include "core/BaseDados.h"

namespace edumetra::fixtures {

class InstalledDm {
public:
    explicit InstalledDm(core::Tdm& dm) { core::definirDm(&dm); }
    ~InstalledDm() { core::definirDm(nullptr); }
    InstalledDm(const InstalledDm&) = delete;
    InstalledDm& operator=(const InstalledDm&) = delete;
};

}  // namespace edumetra::fixtures
