#pragma once
// The cause of a failed system call (errno) in Portuguese, for one-line messages.

#include <string>

namespace edumetra::core {

std::string DescricaoErroSistema(int numero);

}  // namespace edumetra::core
