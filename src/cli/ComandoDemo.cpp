#include "cli/ComandoDemo.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "cli/DemoPublicacao.h"
#include "core/Arquivos.h"
#include "core/ErroUsuario.h"
#include "core/TemporariosPendentes.h"
#include "core/TextoResumido.h"
#include "db/demo/Demo.h"

namespace edumetra::cli {

namespace {

schema::Variant esquemaDaOpcao(const std::string& esquema) {
    if (esquema == "completo") return schema::Variant::Full;
    if (esquema == "partes") return schema::Variant::PartsOnly;
    throw core::ErroUsuario("Esquema desconhecido: " + core::TextoResumido(esquema) +
                            " (use completo ou partes).");
}

demo::Perfil perfil(const std::string& texto) {
    if (texto == "padrao") return demo::Perfil::Padrao;
    if (texto == "municipio") return demo::Perfil::Municipio;
    throw core::ErroUsuario("Perfil desconhecido: " + core::TextoResumido(texto) +
                            " (use padrao ou municipio).");
}

void executaDemo(const OpcoesDemo& o) {
    if (o.pasta.find_first_not_of(" \t") == std::string::npos)
        throw core::ErroUsuario(
            "Informe a pasta onde criar a base de demonstração (o nome da pasta está vazio).");
    demo::Options opcoes;
    opcoes.esquema = esquemaDaOpcao(o.esquema);
    opcoes.perfil = perfil(o.perfil);
    opcoes.dir = std::filesystem::absolute(core::caminhoFs(o.pasta));
    // The folder being built is removed by an interruption; the users and the cipher key
    // are written before the installation is moved into place.
    opcoes.pastaProvisoria = [](const std::filesystem::path& pasta, bool existe) {
        if (existe)
            core::registraTemporario(pasta);
        else
            core::retiraTemporario(pasta);
    };
    opcoes.completa = preparaPublicacaoDemo;
    opcoes.ano = o.ano;
    opcoes.lancamentos = o.lancamentos;
    opcoes.semente = o.semente;
    opcoes.logTriggers = o.triggerLog;
    demo::Summary resumo;
    try {
        resumo = demo::generate(opcoes);
    } catch (const std::invalid_argument& e) {
        throw core::ErroUsuario(e.what());
    }
    std::printf("Base de demonstração criada: %s (%ld lançamentos em %.1f s)\n",
                resumo.databasePath.string().c_str(), resumo.lancamentos, resumo.seconds);
    std::printf("Configuração: %s\n", resumo.iniPath.string().c_str());
}

}  // namespace

void registraComandoDemo(CLI::App& app, OpcoesDemo& o) {
    auto* cmd =
        app.add_subcommand("demo", "Cria o NUVA.INI e a base de um município de demonstração");
    cmd->add_option("DIR", o.pasta, "Pasta de destino")->required();
    cmd->add_option("--ano", o.ano, "Exercício (padrão 2024)");
    cmd->add_option("--lancamentos", o.lancamentos,
                    "Lançamentos do diário (padrão 50000, no máximo 20000000)");
    cmd->add_option("--semente", o.semente, "Semente do gerador (padrão 1)");
    cmd->add_option("--perfil", o.perfil,
                    "padrao (o das referências) ou municipio (o formato de um diário real: "
                    "milhares de empenhos, centenas de fichas e receitas)");
    cmd->add_flag("--trigger-log", o.triggerLog,
                  "A base registra o log pelos seus triggers (TLOG_CADCLI)");
    cmd->add_option("--esquema", o.esquema,
                    "completo (padrão) ou partes: só as tabelas e colunas que o módulo usa");
    cmd->callback([&o] { executaDemo(o); });
}

}  // namespace edumetra::cli
