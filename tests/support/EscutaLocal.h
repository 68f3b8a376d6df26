#pragma once
// A TCP socket listening on 127.0.0.1, for the test servers (HTTP receiver, TCP relay, silent
// server).

#include <string>

namespace edumetra::fixtures {

// Listens on 127.0.0.1:`porta` (0: a port the system chooses, written back to `porta`) and
// answers the socket's descriptor. Throws std::runtime_error with `erro` when it cannot.
int escutaLocal(int& porta, const std::string& erro);

}  // namespace edumetra::fixtures
