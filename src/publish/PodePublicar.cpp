#include "publish/PodePublicar.h"

#include "platform/db/Statement.h"

namespace edumetra::publish {

namespace {

std::string primeiroTexto(db::Connection& conexao, const std::string& sql, const db::Value& parametro = {}) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, sql);
    if (st.parameterCount() > 0) st.bind(0, parametro);
    st.execute();
    std::string texto;
    bool achou = false;
    if (st.next()) {
        achou = true;
        texto = st[0].isNull() ? std::string() : st[0].toString();
        st.closeCursor();
    }
    tr.commit();
    return achou ? texto : std::string("\x01");  // "\x01": no row
}

}  // namespace

DireitoPublicacao VerificaDireito(db::Connection& conexao, core::TCadCli& cadcli,
                                  const std::string& codigoUsuario, const CifraSenha& cifra) {
    const std::string transp = primeiroTexto(conexao, "SELECT TRANSP_WEB FROM CADCLI" + cadcli.FiltraDB("", "WHERE"));
    if (transp != "S") return DireitoPublicacao::EntidadeForaDoPortal;
    if (codigoUsuario.empty()) return DireitoPublicacao::UsuarioDesconhecido;
    const std::string permissao =
        primeiroTexto(conexao, "SELECT PERMISSAO FROM SENHA WHERE CODIGO = ?" + cadcli.FiltraDB("", "AND"),
                      cifra.cifra(codigoUsuario, "CODIGO"));
    if (permissao == "\x01") return DireitoPublicacao::UsuarioDesconhecido;
    const std::string texto = permissao.empty() ? std::string() : cifra.decifra(permissao, "PERMISSAO");
    return texto.size() >= 20 && texto[19] == 'S' ? DireitoPublicacao::Pode : DireitoPublicacao::SemPermissao;
}

bool PodePublicar(db::Connection& conexao, core::TCadCli& cadcli, const std::string& codigoUsuario,
                  const core::Ambiente& ambiente) {
    try {
        const CifraSenha cifra(ChaveCifraInstalacao(ambiente));
        return VerificaDireito(conexao, cadcli, codigoUsuario, cifra) == DireitoPublicacao::Pode;
    } catch (...) {
        return false;
    }
}

std::string textoDireito(DireitoPublicacao direito) {
    switch (direito) {
    case DireitoPublicacao::Pode: return "pode publicar";
    case DireitoPublicacao::EntidadeForaDoPortal: return "a entidade não participa do Portal da Transparência";
    case DireitoPublicacao::UsuarioDesconhecido: return "usuário não encontrado";
    case DireitoPublicacao::SemPermissao: return "usuário sem permissão para publicar";
    }
    return {};
}

}  // namespace edumetra::publish
