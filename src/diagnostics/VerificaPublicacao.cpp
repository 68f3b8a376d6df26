// The cipher key of the user table, its rows, and the user code the host handed over.
#include <cstdlib>

#include "core/ErroConfiguracao.h"
#include "core/Sessao.h"
#include "core/classe.cadcli.h"
#include "diagnostics/Verificacoes.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "publish/CifraSenha.h"
#include "publish/PodePublicar.h"

namespace edumetra::diagnostics {

namespace {

std::optional<publish::CifraSenha> chave(const Entrada& entrada, Diagnostico& d) {
    try {
        publish::CifraSenha cifra(publish::ChaveCifraInstalacao(entrada.ambiente));
        d.ok("Chave de cifra", std::getenv("EDUMETRA_CHAVE_CIFRA")
                                   ? "EDUMETRA_CHAVE_CIFRA definida"
                                   : "[EDUMETRA] ChaveCifra definida");
        return cifra;
    } catch (const core::ErroConfiguracao& e) {
        d.aviso("Chave de cifra",
                std::string(e.what()) +
                    " Sem ela ninguém pode publicar. O que fazer: escreva ChaveCifra=<4 "
                    "caracteres> na seção [EDUMETRA] (a mesma em todas as estações) e grave os "
                    "usuários com edumetra-cli usuario.");
        return std::nullopt;
    }
}

struct Usuarios {
    int total = 0;
    int formaAntiga = 0;  // permission not bound to the user's code yet
    int ilegiveis = 0;    // enciphered under another key, or a permission of another user
};

bool decifra(const publish::CifraSenha& cifra, const std::string& valor, const char* coluna,
             const std::string& vinculo, std::string* texto = nullptr) {
    try {
        auto aberto = cifra.decifra(valor, coluna, vinculo);
        if (texto) *texto = std::move(aberto);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Usuarios usuarios(db::Connection& conexao, const publish::CifraSenha& cifra) {
    Usuarios contagem;
    auto tr = conexao.begin();
    db::Statement st(tr, "SELECT CODIGO, PERMISSAO FROM SENHA");
    st.execute();
    while (st.next()) {
        ++contagem.total;
        std::string codigo;
        if (!decifra(cifra, st[0].toString(), "CODIGO", {}, &codigo))
            ++contagem.ilegiveis;
        else if (!decifra(cifra, st[1].toString(), "PERMISSAO", codigo))
            ++(decifra(cifra, st[1].toString(), "PERMISSAO", {}) ? contagem.formaAntiga
                                                                 : contagem.ilegiveis);
    }
    return contagem;
}

void linhasSenha(db::Connection& conexao, const publish::CifraSenha& cifra, Diagnostico& d) {
    const auto contagem = usuarios(conexao, cifra);
    const auto de = [&contagem](int n) {
        return std::to_string(n) + " de " + std::to_string(contagem.total);
    };
    if (contagem.total == 0)
        d.aviso(
            "Usuários",
            "a tabela SENHA está vazia: ninguém pode publicar. O que fazer: edumetra-cli usuario "
            "CÓDIGO --nome NOME --permissao TEXTO (20º caractere S para publicar).");
    else if (contagem.ilegiveis > 0)
        d.aviso("Usuários",
                de(contagem.ilegiveis) +
                    " linhas de SENHA não se decifram com esta chave (gravadas com outra chave, ou "
                    "com a permissão de outro usuário). O que fazer: confira ChaveCifra ou grave "
                    "esses usuários de novo com edumetra-cli usuario.");
    else if (contagem.formaAntiga > 0)
        d.aviso(
            "Usuários",
            de(contagem.formaAntiga) +
                " linhas de SENHA estão na forma antiga (permissão não vinculada ao código) e não "
                "dão direito de publicar. O que fazer: grave esses usuários de novo com "
                "edumetra-cli usuario CÓDIGO --nome NOME --permissao TEXTO.");
    else
        d.ok("Usuários",
             std::to_string(contagem.total) + " em SENHA, todos legíveis com esta chave");
}

std::string oQueFazer(const publish::VerificacaoDireito& v) {
    using publish::DireitoPublicacao;
    switch (v.direito) {
    case DireitoPublicacao::EntidadeForaDoPortal:
        return "se a entidade publica no portal, marque-a na suíte (CADCLI.TRANSP_WEB = 'S').";
    case DireitoPublicacao::UsuarioDesconhecido:
        return "edumetra-cli usuario " + v.codigo + " --nome NOME --permissao TEXTO.";
    case DireitoPublicacao::SemPermissao:
        return "se deve publicar, edumetra-cli usuario " + v.codigo +
               " --nome NOME --permissao TEXTO com S na 20ª posição.";
    default: return "veja acima.";
    }
}

void codigoDoUsuario(const Entrada& entrada, db::Connection* conexao,
                     const publish::CifraSenha* cifra, Diagnostico& d) {
    const auto& s = entrada.sessao;
    const auto codigo = s.codigoPermissao.empty() ? s.codigo : s.codigoPermissao;
    if (codigo.find_first_not_of(' ') == std::string::npos) {
        d.aviso(
            "Usuário",
            "o programa anfitrião não informou o código do usuário (posição 2 da linha de comando, "
            "ou NUVA_CODIGO): \"PUBLICAR WEB ?\" não aparece. O que fazer: abra o Edumetra pela "
            "suíte, ou edumetra \"\" CÓDIGO \"NOME\".");
        return;
    }
    if (!conexao || !cifra) {
        d.ok("Usuário", "código " + codigo + " informado");
        return;
    }
    core::TCadCli cadcli(*conexao, core::particaoDaSessao(s).value_or(-1));
    const auto v = publish::VerificaDireito(*conexao, cadcli, codigo, *cifra);
    if (v.direito == publish::DireitoPublicacao::Pode)
        d.ok("Usuário",
             "código " + codigo + (v.nome.empty() ? "" : " (" + v.nome + ")") + ", pode publicar");
    else
        d.aviso("Usuário", "código " + codigo + ": " + publish::textoDireito(v) +
                               ". O que fazer: " + oQueFazer(v));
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
