#include "cli/ComandoDetalhar.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <sstream>

#include "cli/BaseDados.h"
#include "cli/ComandoQuadro.h"
#include "cli/MensagensArgumentos.h"
#include "cli/PreparacaoBase.h"
#include "cli/SaidaArquivo.h"
#include "core/Ambiente.h"
#include "core/Arquivos.h"
#include "core/ArquivosLidos.h"
#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "insight/DetalhaValor.h"
#include "insight/SaidaDetalhamento.h"
#include "statements/CatalogoQuadros.h"

namespace edumetra::cli {

using core::ErroUsuario;

namespace {

void validaFormatoDetalhe(const std::string& formato) {
    if (formato != "texto" && formato != "csv" && formato != "json")
        throw ErroUsuario("Formato desconhecido: " + core::TextoResumido(formato) +
                          " (use texto, csv ou json).");
}

std::string titulo(const OpcoesDetalhar& o) {
    const auto* quadro = statements::quadroCatalogo(o.periodo.entrada);
    const std::string conjunto = o.conjunto.empty() ? quadro->conjuntos.front() : o.conjunto;
    return quadro->quadro + " - " + conjunto + ", linha " + std::to_string(o.linha) + ", coluna " +
           o.coluna;
}

}  // namespace

void registraComandoDetalhar(CLI::App& app, OpcoesDetalhar& o) {
    auto* cmd = app.add_subcommand(
        "detalhar",
        "Lista os lançamentos do diário (ou as linhas) que formam um valor de um quadro");
    adicionaOpcoesPeriodo(cmd, o.periodo);
    cmd->add_option("--conjunto", o.conjunto, "Conjunto de linhas do quadro (padrão: o primeiro)");
    cmd->add_option("--linha", o.linha,
                    "Posição da linha no conjunto, a partir de 1 (como na saída json)")
        ->required()
        ->check(CLI::Validator(inteiroAPartirDe("--linha", 1), "INTEIRO"));
    cmd->add_option("--coluna", o.coluna, "Campo do valor (como na saída json)")->required();
    cmd->add_option("--formato", o.periodo.formato, "texto, csv ou json");
    cmd->add_option("--saida", o.periodo.saida, "Arquivo de saída (padrão: a saída padrão)");
    cmd->callback([&o, cmd] {
        o.periodo.trimestreInformado = cmd->count("--trimestre") > 0;
        executaComandoDetalhar(o);
    });
}

void executaComandoDetalhar(const OpcoesDetalhar& o) {
    validaFormatoDetalhe(o.periodo.formato);
    validaArquivoDeSaida(o.periodo.saida);
    db::Connection conexao = abreBancoAtual(o.periodo.pastaIni);
    core::recusaSaidaSobreArquivoLido(core::caminhoFs(o.periodo.saida));
    auto pedido = pedidoDasOpcoes(o.periodo, conexao);
    pedido.prepara = false;
    const insight::ValorPedido valor{pedido.entrada, o.conjunto, o.linha, o.coluna};
    insight::OpcoesDetalhamento opcoes;
    opcoes.colunaHistorico = insight::colunaHistoricoConfigurada(core::LerConfiguracao());
    // The set, line and column are accepted on the stored state before the database is
    // prepared: a rejected one changes nothing. The amount is traced again only when the
    // preparation wrote something.
    auto detalhe = insight::detalhaValor(conexao, pedido, valor, opcoes);
    const auto preparacao = preparaBase(conexao);
    if (preparacao.lancamentosAcertados > 0 || preparacao.codigosRefeitos > 0)
        detalhe = insight::detalhaValor(conexao, pedido, valor, opcoes);
    std::ostringstream out;
    if (o.periodo.formato == "json")
        insight::escreveDetalhamentoJson(out, detalhe);
    else if (o.periodo.formato == "csv")
        insight::escreveDetalhamentoCsv(out, detalhe);
    else
        insight::escreveDetalhamentoTexto(out, detalhe, titulo(o));
    gravaSaida(o.periodo.saida, out.str());
}

}  // namespace edumetra::cli
