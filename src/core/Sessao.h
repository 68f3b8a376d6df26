#pragma once
// The session the suite's host application hands over at start.

#include <optional>
#include <string>

namespace edumetra::core {

struct Sessao {
    std::string codigo = {};           // the user's code in the suite
    std::string login = {};            // the user's login
    std::string usuario = {};          // the user's name
    std::string particao = {};         // database partition as text; blank when none
    std::string codigoPermissao = {};  // command-line position 2, "%20" read as a blank
    std::string nomeExibido = {};      // command-line position 3
};

// The host's channel: environment variables NUVA_CODIGO, NUVA_LOGIN, NUVA_USUARIO and
// NUVA_DB, and command-line positions 2 and 3 (position 1 is the host's own).
Sessao sessaoDoHost(int argc, const char* const* argv);

// The partition as a number; nothing for a blank text. Throws ErroUsuario with a Portuguese
// message for a text that is not a whole number.
std::optional<int> particaoDaSessao(const Sessao& sessao);

}  // namespace edumetra::core
