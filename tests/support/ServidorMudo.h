#pragma once
// A server that accepts connections on 127.0.0.1 and never answers: the kernel completes the
// handshake for a listening socket that nobody reads, so a client's first request waits for a
// reply that never comes. Closed with the object.

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "support/EscutaLocal.h"

namespace edumetra::fixtures {

class ServidorMudo {
public:
    ServidorMudo() : escuta_(escutaLocal(porta_, "ServidorMudo: no listening socket")) {}
    ~ServidorMudo() { ::close(escuta_); }
    ServidorMudo(const ServidorMudo&) = delete;
    ServidorMudo& operator=(const ServidorMudo&) = delete;

    // Firebird's "host/port" form.
    std::string servidor() const { return "127.0.0.1/" + std::to_string(porta_); }

private:
    int porta_ = 0;  // before escuta_: the constructor fills it while opening the socket
    int escuta_ = -1;
};

}  // namespace edumetra::fixtures
