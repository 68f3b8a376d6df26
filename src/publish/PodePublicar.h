#pragma once
// Whether the entity takes part in the transparency portal and the user may publish.

#include <string>

#include "core/classe.cadcli.h"
#include "platform/db/Connection.h"
#include "publish/CifraSenha.h"

namespace edumetra::publish {

enum class DireitoPublicacao {
    Pode,
    EntidadeForaDoPortal,
    UsuarioDesconhecido,
    SemPermissao,
    PermissaoDeOutroUsuario,  // the row's permission was not enciphered for this user's code
    FormaAntiga,              // the row's permission is not bound to the user's code yet
};

// The answer of a right check and the user it was about, as SENHA holds him.
struct VerificacaoDireito {
    DireitoPublicacao direito = DireitoPublicacao::UsuarioDesconhecido;
    std::string codigo;  // the code that was checked (host or command line)
    std::string nome;    // SENHA.NOME (empty when unknown)
    std::string cpf;     // SENHA.CPF (empty when unknown)
};

// Reads CADCLI.TRANSP_WEB and the user's row in SENHA (the code looked up in its enciphered
// form; the permission deciphered bound to that code; its 20th character must be "S").
// Database and configuration errors propagate.
VerificacaoDireito VerificaDireito(db::Connection& conexao, core::TCadCli& cadcli,
                                   const std::string& codigoUsuario, const CifraSenha& cifra);

// True only when VerificaDireito answers Pode; any error answers false.
bool PodePublicar(db::Connection& conexao, core::TCadCli& cadcli, const std::string& codigoUsuario,
                  const core::Ambiente& ambiente = core::AmbienteDoProcesso());

// Why not, in a few words (a sentence that says how to mend the row for the last two kinds).
std::string textoDireito(const VerificacaoDireito& verificacao);

}  // namespace edumetra::publish
