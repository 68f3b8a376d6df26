#pragma once
// Points where a test can hold a process still, so that it can signal or kill the process at
// a known moment instead of guessing one with a timer.
//
// When the environment variable EDUMETRA_PONTO_DE_TESTE names the point reached, the process
// creates the file named by EDUMETRA_PONTO_DE_TESTE_MARCA (the test waits for it) and then
// waits there until a signal ends it. Without the variable nothing happens.

#include <string_view>

namespace edumetra::core {

void pontoDeTeste(std::string_view nome);

}  // namespace edumetra::core
