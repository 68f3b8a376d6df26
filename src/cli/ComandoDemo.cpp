#include "cli/ComandoDemo.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "core/Arquivos.h"
#include "core/ErroUsuario.h"
#include "db/demo/Demo.h"

namespace edumetra::cli {

namespace {

void executaDemo(const OpcoesDemo& o) {
    if (o.ano < 2000 || o.ano > 2100)
        throw core::ErroUsuario("Ano inválido para a demonstração: " + std::to_string(o.ano));
    if (o.lancamentos < 1000 || o.lancamentos > 20000000)
        throw core::ErroUsuario("Número de lançamentos inválido (use de 1000 a 20000000).");
    const auto pasta = core::caminhoFs(o.pasta);
    const auto banco = pasta / ("ARQ" + std::to_string(o.ano)) / ("NUVA" + std::to_string(o.ano) + ".FDB");
    if (std::filesystem::exists(banco))
        throw core::ErroUsuario("A base de demonstração já existe: " + banco.string());

    demo::Options opcoes;
    opcoes.dir = std::filesystem::absolute(pasta);
    opcoes.ano = o.ano;
    opcoes.lancamentos = o.lancamentos;
    opcoes.semente = o.semente;
    const auto resumo = demo::generate(opcoes);
    std::printf("Base de demonstração criada: %s (%ld lançamentos)\n", resumo.database.string().c_str(),
                static_cast<long>(resumo.lancamentos));
}

}  // namespace

void registraComandoDemo(CLI::App& app, OpcoesDemo& o) {
    auto* cmd = app.add_subcommand("demo", "Cria o NUVA.INI e a base de um município de demonstração");
    cmd->add_option("DIR", o.pasta, "Pasta de destino")->required();
    cmd->add_option("--ano", o.ano, "Exercício (padrão 2024)");
    cmd->add_option("--lancamentos", o.lancamentos, "Lançamentos do diário (padrão 50000)");
    cmd->add_option("--semente", o.semente, "Semente do gerador (padrão 1)");
    cmd->callback([&o] { executaDemo(o); });
}

}  // namespace edumetra::cli
