#include "publish/Usuarios.h"

#include <stdexcept>

#include "platform/db/Statement.h"

namespace edumetra::publish {

GravacaoUsuario GravaUsuario(db::Connection& conexao, const CifraSenha& cifra, const Usuario& u,
                             int db) {
    if (u.codigo.empty()) throw std::invalid_argument("Informe o código do usuário.");
    const std::string codigo = cifra.cifra(u.codigo, "CODIGO");
    const std::string permissao = cifra.cifra(u.permissao, "PERMISSAO", u.codigo);
    db::Value particao;
    if (db >= 0) particao = db::Value(db);
    const db::Value cpf = u.cpf.empty() ? db::Value() : db::Value(u.cpf);
    db::Transaction tr = conexao.begin();
    const auto alteradas = db::execute(tr,
                                       "UPDATE SENHA SET NOME = ?, CPF = ?, PERMISSAO = ? WHERE "
                                       "CODIGO = ? AND DB IS NOT DISTINCT FROM ?",
                                       {u.nome, cpf, permissao, codigo, particao});
    if (alteradas == 0)
        db::execute(tr,
                    "INSERT INTO SENHA (DB, CODIGO, NOME, CPF, PERMISSAO) VALUES (?, ?, ?, ?, ?)",
                    {particao, codigo, u.nome, cpf, permissao});
    tr.commit();
    return alteradas == 0 ? GravacaoUsuario::Incluido : GravacaoUsuario::Alterado;
}

}  // namespace edumetra::publish
