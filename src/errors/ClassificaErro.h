#pragma once
// Which rules an error goes through: its origin from its C++ type, and for database errors
// what Firebird's error code says it means.

#include <exception>

#include "errors/RegrasExcecao.h"

namespace edumetra::errors {

ErroTraduzivel ClassificaErro(const std::exception_ptr& erro);

}  // namespace edumetra::errors
