#include "cli/ComandoConferir.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "cli/BaseDados.h"
#include "cli/PreparacaoBase.h"
#include "cli/SaidaArquivo.h"
#include "core/Ambiente.h"
#include "core/Arquivos.h"
#include "core/ArquivosLidos.h"
#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "insight/ColunasDiario.h"
#include "insight/Conferencia.h"
#include "insight/ConferenciaSaida.h"

namespace edumetra::cli {

using core::ErroUsuario;

namespace {

void validaFormatoConferencia(const std::string& formato, const std::string& saida) {
    if (formato != "texto" && formato != "json" && formato != "csv" && formato != "xlsx")
        throw ErroUsuario("Formato desconhecido: " + core::TextoResumido(formato) +
                          " (use texto, json, csv ou xlsx).");
    if (formato == "xlsx" && saida.empty())
        throw ErroUsuario("O formato xlsx exige --saida ARQUIVO.");
}

}  // namespace

void registraComandoConferir(CLI::App& app, OpcoesConferir& o) {
    auto* cmd = app.add_subcommand(
        "conferir",
        "Confere o diário e os quadros antes do envio: achados com os lançamentos que os causam");
    cmd->add_option("--ini", o.periodo.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->add_option("--trimestre", o.periodo.trimestre,
                    "Trimestre do exercício da entidade (1 a 4)");
    cmd->add_option("--de", o.periodo.de, "Data inicial DD/MM/AAAA");
    cmd->add_option("--ate", o.periodo.ate, "Data final DD/MM/AAAA");
    cmd->add_option("--formato", o.periodo.formato, "texto, json, csv ou xlsx");
    cmd->add_option("--saida", o.periodo.saida, "Arquivo de saída (padrão: a saída padrão)");
    cmd->callback([&o, cmd] {
        o.periodo.trimestreInformado = cmd->count("--trimestre") > 0;
        executaComandoConferir(o);
    });
}

void executaComandoConferir(OpcoesConferir& o) {
    o.periodo.entrada = "1";  // the period's checks; no entry of the list is asked for
    validaFormatoConferencia(o.periodo.formato, o.periodo.saida);
    validaArquivoDeSaida(o.periodo.saida);
    db::Connection conexao = abreBancoAtual(o.periodo.pastaIni);
    core::recusaSaidaSobreArquivoLido(core::caminhoFs(o.periodo.saida));
    const auto pedido = pedidoDasOpcoes(o.periodo, conexao);
    // The statements are computed from the prepared database: the checks see what they see.
    preparaBase(conexao);
    const auto conferencia = insight::confere(
        conexao, pedido, insight::colunaHistoricoConfigurada(core::LerConfiguracao()));
    if (o.periodo.formato == "xlsx") {
        gravaResultado(insight::conferenciaComoQuadro(conferencia), "xlsx", o.periodo.saida,
                       nomeDaEntidade(conexao));
    } else {
        std::ostringstream out;
        if (o.periodo.formato == "json")
            insight::escreveConferenciaJson(out, conferencia);
        else if (o.periodo.formato == "csv")
            insight::escreveConferenciaCsv(out, conferencia);
        else
            insight::escreveConferenciaTexto(out, conferencia);
        gravaSaida(o.periodo.saida, out.str());
    }
    const bool graves = conferencia.conta(insight::Gravidade::ImpedeCalculo) > 0 ||
                        conferencia.conta(insight::Gravidade::AlteraValores) > 0;
    o.status = graves ? kStatusComAchados : 0;
}

}  // namespace edumetra::cli
