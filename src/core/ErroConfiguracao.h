#pragma once
#include "core/ErroUsuario.h"

namespace edumetra::core {

// A configuration the program cannot work with (a fiscal year that is not a
// number, a credentials file others may read ...). It is a user error like any
// other: what() is a Portuguese message for the user and never carries a
// password, and every handler of ErroUsuario catches it.
using ErroConfiguracao = ErroUsuario;

}  // namespace edumetra::core
