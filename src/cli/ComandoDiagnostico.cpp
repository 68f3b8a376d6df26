#include "cli/ComandoDiagnostico.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/RelatoriosSemTela.h"
#include "core/Ambiente.h"
#include "core/ErroUsuario.h"
#include "core/Sessao.h"
#include "diagnostics/Diagnostico.h"

namespace edumetra::cli {

namespace {

void executaDiagnostico(const OpcoesDiagnostico& o) {
    const auto aplicacao = aplicacaoSemTela();  // fonts and print queues need one
    core::DefinirPastaIni(o.pastaIni);
    const auto entrada = diagnostics::entradaDoProcesso(core::sessaoDoHost(0, nullptr));
    const auto diagnostico = diagnostics::VerificaInstalacao(entrada);
    std::fputs(diagnostico.texto().c_str(), stdout);
    if (diagnostico.impedeImpressao())
        throw core::ErroUsuario(
            "A instalação tem problemas que impedem a impressão dos Quadros (veja acima).");
}

}  // namespace

void registraComandoDiagnostico(CLI::App& app, OpcoesDiagnostico& o) {
    auto* cmd = app.add_subcommand("diagnostico",
                                   "Verifica a instalação: NUVA.INI, base, direitos, chave, "
                                   "assinaturas, fontes e impressoras");
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->callback([&o] { executaDiagnostico(o); });
}

}  // namespace edumetra::cli
