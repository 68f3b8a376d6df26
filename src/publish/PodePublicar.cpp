#include "publish/PodePublicar.h"

#include <optional>
#include <stdexcept>

#include "core/TextoResumido.h"
#include "platform/db/Statement.h"

namespace edumetra::publish {

namespace {

std::string texto(const db::Value& valor) { return valor.toString(); }

std::optional<std::string> participacao(db::Connection& conexao, core::TCadCli& cadcli) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "SELECT TRANSP_WEB FROM CADCLI" + cadcli.FiltraDB("", "WHERE"));
    st.execute();
    std::optional<std::string> valor;
    if (st.next()) {
        valor = texto(st[0]);
        st.closeCursor();
    }
    tr.commit();
    return valor;
}

struct LinhaSenha {
    std::string nome, cpf, permissao;
};

std::optional<LinhaSenha> linhaDoUsuario(db::Connection& conexao, core::TCadCli& cadcli,
                                         const std::string& codigo) {
    db::Transaction tr = conexao.begin();
    db::Statement st(
        tr, "SELECT NOME, CPF, PERMISSAO FROM SENHA WHERE CODIGO = ?" + cadcli.FiltraDB("", "AND"));
    st.bind(0, codigo);
    st.execute();
    std::optional<LinhaSenha> linha;
    if (st.next()) {
        linha = LinhaSenha{texto(st[0]), texto(st[1]), texto(st[2])};
        st.closeCursor();
    }
    tr.commit();
    return linha;
}

bool decifra(const CifraSenha& cifra, const std::string& valor, const std::string& vinculo,
             std::string& texto) {
    try {
        texto = cifra.decifra(valor, "PERMISSAO", vinculo);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The right the stored permission gives to the user of `codigo`.
DireitoPublicacao direitoDaPermissao(const CifraSenha& cifra, const std::string& permissao,
                                     const std::string& codigo) {
    if (permissao.empty()) return DireitoPublicacao::SemPermissao;
    std::string aberto;
    if (!decifra(cifra, permissao, codigo, aberto))
        return decifra(cifra, permissao, {}, aberto) ? DireitoPublicacao::FormaAntiga
                                                     : DireitoPublicacao::PermissaoDeOutroUsuario;
    return aberto.size() >= 20 && aberto[19] == 'S' ? DireitoPublicacao::Pode
                                                    : DireitoPublicacao::SemPermissao;
}

std::string comandoRegrava(const std::string& codigo) {
    return "regrave-o com \"edumetra-cli usuario " + core::TextoResumido(codigo, 20) +
           " --nome NOME --permissao TEXTO\" (o texto de permissões completo, conferido pelo "
           "administrador)";
}

}  // namespace

VerificacaoDireito VerificaDireito(db::Connection& conexao, core::TCadCli& cadcli,
                                   const std::string& codigoUsuario, const CifraSenha& cifra) {
    VerificacaoDireito v;
    v.codigo = codigoUsuario;
    if (participacao(conexao, cadcli) != "S") {
        v.direito = DireitoPublicacao::EntidadeForaDoPortal;
        return v;
    }
    if (codigoUsuario.empty()) return v;
    const auto linha = linhaDoUsuario(conexao, cadcli, cifra.cifra(codigoUsuario, "CODIGO"));
    if (!linha) return v;
    v.nome = linha->nome;
    v.cpf = linha->cpf;
    v.direito = direitoDaPermissao(cifra, linha->permissao, codigoUsuario);
    return v;
}

bool PodePublicar(db::Connection& conexao, core::TCadCli& cadcli, const std::string& codigoUsuario,
                  const core::Ambiente& ambiente) {
    try {
        const CifraSenha cifra(ChaveCifraInstalacao(ambiente));
        return VerificaDireito(conexao, cadcli, codigoUsuario, cifra).direito ==
               DireitoPublicacao::Pode;
    } catch (...) {
        return false;
    }
}

std::string textoDireito(const VerificacaoDireito& v) {
    switch (v.direito) {
    case DireitoPublicacao::Pode: return "pode publicar";
    case DireitoPublicacao::EntidadeForaDoPortal:
        return "a entidade não participa do Portal da Transparência";
    case DireitoPublicacao::UsuarioDesconhecido: return "usuário não encontrado";
    case DireitoPublicacao::SemPermissao: return "usuário sem permissão para publicar";
    case DireitoPublicacao::PermissaoDeOutroUsuario:
        return "a permissão gravada para o usuário " + core::TextoResumido(v.codigo, 20) +
               " na tabela SENHA não pertence a ele (foi copiada de outro usuário ou alterada); " +
               comandoRegrava(v.codigo);
    case DireitoPublicacao::FormaAntiga:
        return "o usuário " + core::TextoResumido(v.codigo, 20) +
               " está gravado na tabela SENHA na forma antiga, em que a permissão não é vinculada "
               "ao código "
               "do usuário; " +
               comandoRegrava(v.codigo);
    }
    return {};
}

}  // namespace edumetra::publish
