#pragma once
// An amount as the statements print it.

#include <string>

namespace edumetra::statements {

// 1234567.891 -> "1.234.567,89"; negative values with a leading '-'.
std::string formataValorBR(double valor);

}  // namespace edumetra::statements
