#include "cli/Cli.h"
#include "cli/Interrupcao.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "cli/ComandoBench.h"
#include "cli/ComandoComparar.h"
#include "cli/ComandoDemo.h"
#include "cli/ComandoDiagnostico.h"
#include "cli/ComandoDetalhar.h"
#include "cli/ComandoPainel.h"
#include "cli/ComandoQuadro.h"
#include "cli/MensagensArgumentos.h"
#include "cli/SaidaArquivo.h"
#include "core/ErroSistema.h"
#include "cli/ComandoPublicar.h"
#include "cli/ComandoUsuario.h"
#include "cli/ComandoTodos.h"
#include "cli/Versao.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "platform/db/Error.h"

namespace edumetra::cli {

namespace {

// The database's message on one line: every line of its status (the cause follows
// "Dynamic SQL Error"), cut to a readable length.
std::string mensagemBanco(const std::string& texto) {
    std::string linha;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        auto fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        const auto parte = texto.substr(inicio, fim - inicio);
        if (!parte.empty()) linha += (linha.empty() ? "" : "; ") + parte;
        inicio = fim + 1;
    }
    return core::TextoResumido(linha, 300);
}

int executa(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        confirmaSaidaPadrao();
        return 0;
    } catch (const CLI::CallForHelp& e) {
        const int status = app.exit(e);
        confirmaSaidaPadrao();
        return status;
    } catch (const CLI::CallForAllHelp& e) {
        const int status = app.exit(e);
        confirmaSaidaPadrao();
        return status;
    } catch (const CLI::CallForVersion& e) {
        const int status = app.exit(e);
        confirmaSaidaPadrao();
        return status;
    } catch (const CLI::ParseError& e) {
        std::cerr << mensagemArgumentos(e) << '\n';
        return 2;
    }
}

}  // namespace

int executaCli(int argc, char** argv) {
    CLI::App app{"Edumetra - demonstrativos do ensino (Audesp)", "edumetra-cli"};
    traduzAjuda(app);
    registraVersao(app);
    app.require_subcommand(1);
    OpcoesQuadro quadro;
    OpcoesDemo demo;
    OpcoesBench bench;
    OpcoesTodos todos;
    OpcoesComparar comparar;
    registraComandoQuadro(app, quadro);
    registraComandoTodos(app, todos);
    registraComandoComparar(app, comparar);
    OpcoesDetalhar detalhar;
    registraComandoDetalhar(app, detalhar);
    OpcoesPainel painel;
    registraComandoPainel(app, painel);
    registraComandoDemo(app, demo);
    registraComandoBench(app, bench);
    OpcoesPublicar publicar;
    OpcoesUsuario usuario;
    registraComandoPublicar(app, publicar);
    registraComandoUsuario(app, usuario);
    OpcoesDiagnostico diagnostico;
    registraComandoDiagnostico(app, diagnostico);
    traduzAjudaDosComandos(app);
    instalaInterrupcao();
    try {
        return executa(app, argc, argv);
    } catch (const core::ErroUsuario& e) {
        std::cerr << e.what() << '\n';
        return 1;
    } catch (const db::Error& e) {
        std::cerr << "Erro na Base de Dados: " << mensagemBanco(e.what()) << '\n';
        return 1;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "Erro de arquivo: " << core::TextoResumido(e.path1().string()) << ": "
                  << core::DescricaoErroSistema(e.code().value()) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "Erro: " << mensagemBanco(e.what()) << '\n';
        return 1;
    }
}

}  // namespace edumetra::cli
