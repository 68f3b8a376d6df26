#include "cli/ComandoQuadro.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "cli/BaseDados.h"
#include "cli/ComandoQuadroPdf.h"
#include "cli/Datas.h"
#include "cli/Pedidos.h"
#include "cli/SaidaArquivo.h"
#include "core/ErroUsuario.h"
#include "export/PlanilhaQuadros.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/Exportacao.h"

namespace edumetra::cli {

using core::ErroUsuario;

namespace {

void validaOpcoes(const OpcoesQuadro& o) {
    if (!statements::entradaConhecida(o.entrada))
        throw ErroUsuario("Quadro desconhecido: " + o.entrada +
                          " (use 1, 2, 3, 4, 5, 5.1, 6, 7 ou 8).");
    validaFormato(o.formato, o.saida);
    validaUnidade(o.unidade);
    const bool porDatas = !o.de.empty() || !o.ate.empty();
    if (o.trimestre != 0 && porDatas)
        throw ErroUsuario("Informe o trimestre ou o período (--de e --ate), não os dois.");
    if (o.trimestre == 0 && !porDatas)
        throw ErroUsuario("É Necessário Informar um intervalo Válido!");
    if (o.trimestre != 0) validaTrimestre(o.trimestre);
    if (porDatas) {
        if (o.de.empty() || o.ate.empty())
            throw ErroUsuario("É Necessário Informar um intervalo Válido!");
        for (const auto& texto : {o.de, o.ate})
            if (!lerData(texto))
                throw ErroUsuario("Data inválida: " + texto + " (use DD/MM/AAAA).");
        if (*lerData(o.ate) < *lerData(o.de))
            throw ErroUsuario("A data inicial " + o.de + " é posterior à data final " + o.ate +
                              ".");
    }
}

}  // namespace

void validaFormato(const std::string& formato, const std::string& saida) {
    if (formato != "texto" && formato != "json" && formato != "csv" && formato != "pdf" && formato != "xlsx")
        throw ErroUsuario("Formato desconhecido: " + formato + " (use texto, json, csv, pdf ou xlsx).");
    if ((formato == "pdf" || formato == "xlsx") && saida.empty())
        throw ErroUsuario("O formato " + formato + " exige o arquivo de saída (--saida ARQUIVO).");
}

void gravaResultado(const statements::ResultadoQuadro& r, const std::string& formato, const std::string& saida,
                    const std::string& entidade) {
    if (formato == "xlsx") {
        exportacao::gravaPlanilha(saida, {&r}, entidade);
        return;
    }
    std::ostringstream out;
    if (formato == "json") statements::escreveJson(out, r);
    else if (formato == "csv") statements::escreveCsv(out, r);
    else statements::escreveTexto(out, r);
    gravaSaida(saida, out.str());
}

void registraComandoQuadro(CLI::App& app, OpcoesQuadro& o) {
    auto* cmd = app.add_subcommand("quadro", "Calcula um quadro da lista e o escreve");
    cmd->add_option("N", o.entrada, "Quadro da lista: 1, 2, 3, 4, 5, 5.1, 6, 7 ou 8")->required();
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->add_option("--trimestre", o.trimestre, "Trimestre do exercício da entidade (1 a 4)");
    cmd->add_option("--de", o.de, "Data inicial DD/MM/AAAA");
    cmd->add_option("--ate", o.ate, "Data final DD/MM/AAAA");
    cmd->add_option("--unidade", o.unidade, "Unidade dos valores: 1 ou 1000");
    cmd->add_option("--formato", o.formato, "texto, json, csv, pdf ou xlsx");
    cmd->add_option("--saida", o.saida, "Arquivo de saída (padrão: a saída padrão)");
    cmd->callback([&o] { executaComandoQuadro(o); });
}

void executaComandoQuadro(const OpcoesQuadro& o) {
    validaOpcoes(o);
    db::Connection conexao = abreBancoAtual(o.pastaIni);
    const int exercicio = exercicioDaEntidade(conexao);

    statements::PedidoQuadro pedido;
    pedido.entrada = o.entrada;
    pedido.exercicio = std::to_string(exercicio);
    pedido.unidade = o.unidade;
    if (o.trimestre != 0) {
        pedido.de = inicioTrimestre(exercicio, o.trimestre);
        pedido.ate = fimTrimestre(exercicio, o.trimestre);
    } else {
        pedido.de = *lerData(o.de);
        pedido.ate = *lerData(o.ate);
    }
    if (o.formato == "pdf") {
        conexao.close();
        geraPdfQuadro(pedido, o.saida);
        return;
    }
    statements::VerificaDiario(conexao, pedido.ate);
    const auto resultado = statements::executaQuadro(conexao, pedido);
    gravaResultado(resultado, o.formato, o.saida, nomeDaEntidade(conexao));
}

}  // namespace edumetra::cli
