#include "cli/Cli.h"
#include "cli/Interrupcao.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/ComandoBench.h"
#include "cli/ComandoComparar.h"
#include "cli/ComandoConferir.h"
#include "cli/ComandoDemo.h"
#include "cli/ComandoDetalhar.h"
#include "cli/ComandoDiagnostico.h"
#include "cli/ComandoPainel.h"
#include "cli/ComandoPublicar.h"
#include "cli/ComandoQuadro.h"
#include "cli/ComandoTodos.h"
#include "cli/ComandoUsuario.h"
#include "cli/MensagensArgumentos.h"
#include "cli/SaidaArquivo.h"
#include "cli/Versao.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "errors/MensagemLinha.h"
#include "platform/db/Error.h"

namespace edumetra::cli {

namespace {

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
        std::cerr << mensagemArgumentos(e, app) << '\n';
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
    OpcoesConferir conferir;
    registraComandoConferir(app, conferir);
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
        const int status = executa(app, argc, argv);
        return status != 0 ? status : conferir.status;
    } catch (...) {
        // Portuguese and one line, whatever failed: the engine's text only as its detail.
        std::cerr << errors::MensagemDeUmaLinha(std::current_exception()) << '\n';
        return 1;
    }
}

}  // namespace edumetra::cli
