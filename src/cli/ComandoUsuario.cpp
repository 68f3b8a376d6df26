#include "cli/ComandoUsuario.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/BaseDados.h"
#include "core/ErroUsuario.h"
#include "core/Sessao.h"
#include "publish/Usuarios.h"

namespace edumetra::cli {

namespace {

void executaUsuario(const OpcoesUsuario& o) {
    if (o.codigo.empty()) throw core::ErroUsuario("Informe o código do usuário.");
    db::Connection conexao = abreBancoAtual(o.pastaIni);
    const publish::CifraSenha cifra(publish::ChaveCifraInstalacao());
    const auto particao = core::particaoDaSessao(core::sessaoDoHost(0, nullptr));
    const auto gravacao = publish::GravaUsuario(
        conexao, cifra, {o.codigo, o.nome, o.cpf, o.permissao}, particao.value_or(-1));
    std::printf("Usuário %s %s.\n", o.codigo.c_str(),
                gravacao == publish::GravacaoUsuario::Incluido ? "incluído" : "alterado");
}

}  // namespace

void registraComandoUsuario(CLI::App& app, OpcoesUsuario& o) {
    auto* cmd = app.add_subcommand(
        "usuario", "Grava um usuário na tabela SENHA (código e permissão cifrados)");
    cmd->add_option("CODIGO", o.codigo, "Código do usuário")->required();
    cmd->add_option("--nome", o.nome, "Nome do usuário")->required();
    cmd->add_option("--permissao", o.permissao,
                    "Texto de permissões (o 20º caractere \"S\" permite publicar)")
        ->required();
    cmd->add_option("--cpf", o.cpf, "CPF do usuário");
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->callback([&o] { executaUsuario(o); });
}

}  // namespace edumetra::cli
