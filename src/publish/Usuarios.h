#pragma once
// Writing a suite user to SENHA with the code and permission enciphered (what the suite's host
// does), so that installations and tests make users without hand-written ciphertext.

#include <string>

#include "platform/db/Connection.h"
#include "publish/CifraSenha.h"

namespace edumetra::publish {

struct Usuario {
    std::string codigo;  // the user's code in the suite
    std::string nome;
    std::string cpf;
    std::string permissao;  // permission text; its 20th character "S" allows publishing
};

enum class GravacaoUsuario { Incluido, Alterado };

// Inserts the user, or updates the user with the same code (in partition db; -1: none). The
// permission is enciphered bound to the user's code, so rewriting a user of the old form
// puts it in the current one.
// Throws std::invalid_argument (Portuguese message) for an empty code.
GravacaoUsuario GravaUsuario(db::Connection& conexao, const CifraSenha& cifra,
                             const Usuario& usuario, int db = -1);

}  // namespace edumetra::publish
