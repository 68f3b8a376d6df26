#pragma once
// Whether the entity takes part in the transparency portal and the user may publish.

#include <string>

#include "core/classe.cadcli.h"
#include "platform/db/Connection.h"
#include "publish/CifraSenha.h"

namespace edumetra::publish {

enum class DireitoPublicacao { Pode, EntidadeForaDoPortal, UsuarioDesconhecido, SemPermissao };

// Reads CADCLI.TRANSP_WEB and the user's permission in SENHA (the code looked up in its
// enciphered form; the 20th character of the permission text must be "S"). Database and
// cipher errors propagate.
DireitoPublicacao VerificaDireito(db::Connection& conexao, core::TCadCli& cadcli,
                                  const std::string& codigoUsuario, const CifraSenha& cifra);

// True only when VerificaDireito answers Pode; any error answers false.
bool PodePublicar(db::Connection& conexao, core::TCadCli& cadcli, const std::string& codigoUsuario,
                  const core::Ambiente& ambiente = core::AmbienteDoProcesso());

// Why not, in a few words for the command line.
std::string textoDireito(DireitoPublicacao direito);

}  // namespace edumetra::publish
