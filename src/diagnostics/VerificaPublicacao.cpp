// The cipher key of the user table, its rows, and the user code the host handed over.
#include <cstdlib>

#include "core/ErroConfiguracao.h"
#include "diagnostics/Verificacoes.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "publish/CifraSenha.h"

namespace edumetra::diagnostics {

namespace {

constexpr std::size_t kPosicaoDireitoPublicar = 19;  // the 20th character of the permission

std::optional<publish::CifraSenha> chave(const Entrada& entrada, Diagnostico& d) {
    try {
        publish::CifraSenha cifra(publish::ChaveCifraInstalacao(entrada.ambiente));
        d.ok("Chave de cifra", std::getenv("EDUMETRA_CHAVE_CIFRA") ? "EDUMETRA_CHAVE_CIFRA definida"
                                                                   : "[EDUMETRA] ChaveCifra definida");
        return cifra;
    } catch (const core::ErroConfiguracao& e) {
        d.aviso("Chave de cifra", std::string(e.what()) +
                                      " Sem ela ninguém pode publicar. O que fazer: escreva ChaveCifra=<4 "
                                      "caracteres> na seção [EDUMETRA] (a mesma em todas as estações) e grave os "
                                      "usuários com edumetra-cli usuario.");
        return std::nullopt;
    }
}

struct Usuarios {
    int total = 0;
    int ilegiveis = 0;
};

Usuarios usuarios(db::Connection& conexao, const publish::CifraSenha& cifra) {
    Usuarios contagem;
    auto tr = conexao.begin();
    db::Statement st(tr, "SELECT CODIGO, PERMISSAO FROM SENHA");
    st.execute();
    while (st.next()) {
        ++contagem.total;
        try {
            cifra.decifra(st[0].toString(), "CODIGO");
            cifra.decifra(st[1].toString(), "PERMISSAO");
        } catch (const std::exception&) {
            ++contagem.ilegiveis;
        }
    }
    return contagem;
}

void linhasSenha(db::Connection& conexao, const publish::CifraSenha& cifra, Diagnostico& d) {
    const auto contagem = usuarios(conexao, cifra);
    if (contagem.total == 0)
        d.aviso("Usuários", "a tabela SENHA está vazia: ninguém pode publicar. O que fazer: edumetra-cli usuario "
                            "CÓDIGO --nome NOME --permissao TEXTO (20º caractere S para publicar).");
    else if (contagem.ilegiveis > 0)
        d.aviso("Usuários", std::to_string(contagem.ilegiveis) + " de " + std::to_string(contagem.total) +
                                " linhas de SENHA não se decifram com esta chave (gravadas com outra). O que "
                                "fazer: confira ChaveCifra ou grave esses usuários de novo com edumetra-cli usuario.");
    else
        d.ok("Usuários", std::to_string(contagem.total) + " em SENHA, todos legíveis com esta chave");
}

// The permission text of the user, or nothing when the code is not in SENHA.
std::optional<std::string> permissao(db::Connection& conexao, const publish::CifraSenha& cifra,
                                     const std::string& codigo) {
    auto tr = conexao.begin();
    db::Statement st(tr, "SELECT PERMISSAO FROM SENHA WHERE CODIGO = ?");
    st.bind(0, db::Value(cifra.cifra(codigo, "CODIGO")));
    st.execute();
    if (!st.next()) return std::nullopt;
    return cifra.decifra(st[0].toString(), "PERMISSAO");
}

void codigoDoUsuario(const Entrada& entrada, db::Connection* conexao, const publish::CifraSenha* cifra,
                     Diagnostico& d) {
    const auto& s = entrada.sessao;
    const auto codigo = s.codigoPermissao.empty() ? s.codigo : s.codigoPermissao;
    if (codigo.find_first_not_of(' ') == std::string::npos) {
        d.aviso("Usuário", "o programa anfitrião não informou o código do usuário (posição 2 da linha de comando, "
                           "ou NUVA_CODIGO): \"PUBLICAR WEB ?\" não aparece. O que fazer: abra o Edumetra pela "
                           "suíte, ou edumetra \"\" CÓDIGO \"NOME\".");
        return;
    }
    if (!conexao || !cifra) {
        d.ok("Usuário", "código " + codigo + " informado");
        return;
    }
    const auto texto = permissao(*conexao, *cifra, codigo);
    if (!texto)
        d.aviso("Usuário", "o código " + codigo + " não está na tabela SENHA: não pode publicar. O que fazer: "
                           "edumetra-cli usuario " + codigo + " --nome NOME --permissao TEXTO.");
    else if (texto->size() > kPosicaoDireitoPublicar && (*texto)[kPosicaoDireitoPublicar] == 'S')
        d.ok("Usuário", "código " + codigo + ", pode publicar");
    else
        d.aviso("Usuário", "o código " + codigo + " não pode publicar (o 20º caractere da permissão não é S). "
                           "O que fazer: se deve publicar, edumetra-cli usuario " + codigo +
                           " --nome NOME --permissao TEXTO com S na 20ª posição.");
}

}  // namespace

void verificaPublicacao(const Entrada& entrada, db::Connection* conexao, Diagnostico& d) {
    const auto cifra = chave(entrada, d);
    bool senhaLegivel = false;
    if (cifra && conexao) {
        try {
            linhasSenha(*conexao, *cifra, d);
            senhaLegivel = true;
        } catch (const db::Error&) {
            // a missing SENHA is told by the table check
        }
    }
    try {
        codigoDoUsuario(entrada, senhaLegivel ? conexao : nullptr, cifra ? &*cifra : nullptr, d);
    } catch (const std::exception& e) {
        d.aviso("Usuário", std::string("o direito de publicar não pôde ser lido: ") + e.what());
    }
}

}  // namespace edumetra::diagnostics
