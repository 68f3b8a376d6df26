#include "cli/ComandoComparar.h"
#include "statements/CatalogoQuadros.h"

#include <CLI/CLI.hpp>
#include <optional>

#include "cli/BaseDados.h"
#include "cli/ComandoQuadro.h"
#include "cli/Pedidos.h"
#include "cli/PreparacaoBase.h"
#include "cli/RelatoriosSemTela.h"
#include "core/Arquivos.h"
#include "core/ArquivosLidos.h"
#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/ExercicioDaEntidade.h"
#include "core/TextoResumido.h"
#include "export/ComparacaoTrimestre.h"
#include "export/RelatorioTabela.h"
#include "platform/report/Output.h"
#include "reports/GravaPdf.h"

namespace edumetra::cli {

using core::ErroUsuario;

namespace {

std::string mensagemLimiteInvalido(const std::string& valor) {
    return "Limite de variação inválido: " + core::TextoResumido(valor) +
           " (use um percentual, ex.: 20).";
}

double limiteVariacao(const OpcoesComparar& o) {
    if (o.limite.empty()) return exports::limiteVariacao(core::LerConfiguracao());
    const auto v = exports::lePercentual(o.limite);
    if (!v) throw ErroUsuario(mensagemLimiteInvalido(o.limite));
    return *v;
}

void gravaPdf(const statements::ResultadoQuadro& r, const std::string& entidade,
              const std::string& arquivo) {
    const auto aplicacao = aplicacaoSemTela();
    report::PdfOptions opcoes;
    opcoes.title = QString::fromStdString(r.quadro + " - " + r.titulo);
    reports::gravaPdf(exports::documentoTabela(r, entidade), QString::fromStdString(arquivo),
                      opcoes);
}

}  // namespace

void registraComandoComparar(CLI::App& app, OpcoesComparar& o) {
    auto* cmd = app.add_subcommand("comparar", "Compara um quadro com o trimestre anterior");
    cmd->add_option("N", o.entrada, "Quadro da lista: " + statements::entradasPorExtenso())
        ->required();
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->add_option("--trimestre", o.trimestre, "Trimestre do exercício da entidade (1 a 4)")
        ->required();
    cmd->add_option("--unidade", o.unidade, "Unidade dos valores: 1 ou 1000");
    cmd->add_option("--limite", o.limite,
                    "Variação (%) acima da qual a linha é destacada (padrão: 20)")
        ->check(CLI::Validator(
            [](std::string& valor) -> std::string {
                return exports::lePercentual(valor) ? std::string() : mensagemLimiteInvalido(valor);
            },
            "PERCENTUAL"));
    cmd->add_option("--formato", o.formato, "texto, json, csv, pdf ou xlsx");
    cmd->add_option("--saida", o.saida, "Arquivo de saída (padrão: a saída padrão)");
    cmd->callback([&o] { executaComandoComparar(o); });
}

void executaComandoComparar(const OpcoesComparar& o) {
    validaEntrada(o.entrada);
    validaTrimestre(o.trimestre);
    validaUnidade(o.unidade);
    validaFormato(o.formato, o.saida);
    db::Connection conexao = abreBancoAtual(o.pastaIni);
    core::recusaSaidaSobreArquivoLido(core::caminhoFs(o.saida));
    const double limite = limiteVariacao(o);
    const int exercicio = core::ExercicioDaEntidade(conexao);
    statements::VerificaDiario(conexao,
                               pedidoDoTrimestre(o.entrada, exercicio, o.trimestre, o.unidade).ate);
    // The current year's database, as quadro prepares it; last year's is compared as stored.
    preparaBase(conexao);
    std::optional<db::Connection> anterior;
    if (o.trimestre == 1) anterior = abreBancoAnterior();
    const auto comparacao = exports::comparaComTrimestreAnterior(
        conexao, anterior ? &*anterior : nullptr, o.entrada, exercicio, o.trimestre, o.unidade,
        limite, tipoQuadro2Configurado());
    const std::string entidade = nomeDaEntidade(conexao);
    if (o.formato == "pdf")
        gravaPdf(comparacao, entidade, o.saida);
    else
        gravaResultado(comparacao, o.formato, o.saida, entidade);
}

}  // namespace edumetra::cli
