#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/ComandoBench.h"
#include "cli/ComandoComparar.h"
#include "cli/ComandoDemo.h"
#include "cli/ComandoQuadro.h"
#include "cli/ComandoTodos.h"
#include "core/ErroConfiguracao.h"
#include "core/ErroUsuario.h"
#include "platform/db/Error.h"

namespace edumetra::cli {

namespace {

std::string primeiraLinha(const std::string& texto) {
    const auto fim = texto.find('\n');
    return fim == std::string::npos ? texto : texto.substr(0, fim);
}

}  // namespace

int executaCli(int argc, char** argv) {
    CLI::App app{"Edumetra - demonstrativos do ensino (Audesp)", "edumetra-cli"};
    app.require_subcommand(1);
    OpcoesQuadro quadro;
    OpcoesDemo demo;
    OpcoesBench bench;
    OpcoesTodos todos;
    OpcoesComparar comparar;
    registraComandoQuadro(app, quadro);
    registraComandoTodos(app, todos);
    registraComandoComparar(app, comparar);
    registraComandoDemo(app, demo);
    registraComandoBench(app, bench);
    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "Argumentos inválidos: " << e.what() << " (use --help)\n";
        return 2;
    } catch (const core::ErroUsuario& e) {
        std::cerr << e.what() << '\n';
        return 1;
    } catch (const core::ErroConfiguracao& e) {
        std::cerr << e.what() << '\n';
        return 1;
    } catch (const db::Error& e) {
        std::cerr << "Erro na Base de Dados: " << primeiraLinha(e.what()) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "Erro: " << primeiraLinha(e.what()) << '\n';
        return 1;
    }
}

}  // namespace edumetra::cli
