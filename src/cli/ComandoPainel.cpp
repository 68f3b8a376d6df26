#include "cli/ComandoPainel.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <sstream>

#include "cli/BaseDados.h"
#include "cli/Pedidos.h"
#include "cli/PreparacaoBase.h"
#include "cli/SaidaArquivo.h"
#include "core/Ambiente.h"
#include "core/Arquivos.h"
#include "core/ArquivosLidos.h"
#include "core/ErroUsuario.h"
#include "core/ExercicioDaEntidade.h"
#include "core/TextoResumido.h"
#include "insight/PainelMinimos.h"
#include "insight/SaidaPainel.h"

namespace edumetra::cli {

void registraComandoPainel(CLI::App& app, OpcoesPainel& o) {
    auto* cmd = app.add_subcommand("painel",
                                   "Mostra os mínimos legais do exercício (25 %, 70 %, 90 %, VAAT) "
                                   "e a projeção para o fim do ano");
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->add_option("--formato", o.formato, "texto ou json");
    cmd->add_option("--saida", o.saida, "Arquivo de saída (padrão: a saída padrão)");
    cmd->callback([&o] { executaComandoPainel(o); });
}

void executaComandoPainel(const OpcoesPainel& o) {
    if (o.formato != "texto" && o.formato != "json")
        throw core::ErroUsuario("Formato desconhecido: " + core::TextoResumido(o.formato) +
                                " (use texto ou json).");
    db::Connection conexao = abreBancoAtual(o.pastaIni);
    core::recusaSaidaSobreArquivoLido(core::caminhoFs(o.saida));
    std::optional<db::Connection> anterior = abreBancoAnterior();
    preparaBase(conexao);
    const auto painel =
        insight::calculaPainel(conexao, core::ExercicioDaEntidade(conexao),
                               anterior ? &*anterior : nullptr, tipoQuadro2Configurado());
    std::ostringstream out;
    if (o.formato == "json")
        insight::escrevePainelJson(out, painel);
    else
        insight::escrevePainelTexto(out, painel);
    gravaSaida(o.saida, out.str());
}

}  // namespace edumetra::cli
