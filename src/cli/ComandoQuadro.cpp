#include "cli/ComandoQuadro.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/BaseDados.h"
#include "cli/ComandoQuadroPdf.h"
#include "cli/Datas.h"
#include "cli/Pedidos.h"
#include "cli/PreparacaoBase.h"
#include "cli/SaidaArquivo.h"
#include "core/Arquivos.h"
#include "core/ArquivosLidos.h"
#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/ExercicioDaEntidade.h"
#include "core/PeriodoExercicio.h"
#include "core/TextoResumido.h"
#include "export/PlanilhaQuadros.h"
#include "export/SaidaCsv.h"
#include "export/SaidaJson.h"
#include "export/SaidaTexto.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::cli {

using core::ErroUsuario;

namespace {

// The dates of --de/--ate, read once.
struct DatasInformadas {
    db::Date de, ate;
};

// Checks the entry, unit and period options; answers the dates when the period is given by dates.
std::optional<DatasInformadas> validaPeriodo(const OpcoesQuadro& o) {
    validaEntrada(o.entrada);
    if (o.unidade != 1 && o.unidade != 1000)
        throw ErroUsuario("Unidade inválida: " + std::to_string(o.unidade) + " (use 1 ou 1000).");
    const bool porDatas = !o.de.empty() || !o.ate.empty();
    if (o.trimestreInformado && porDatas)
        throw ErroUsuario("Informe o trimestre ou o período (--de e --ate), não os dois.");
    if (!o.trimestreInformado && !porDatas)
        throw ErroUsuario("É Necessário Informar um intervalo Válido!");
    if (o.trimestreInformado && (o.trimestre < 1 || o.trimestre > 4))
        throw ErroUsuario("Trimestre inválido: " + std::to_string(o.trimestre) +
                          " (use 1, 2, 3 ou 4).");
    if (!porDatas) return std::nullopt;
    if (o.de.empty() || o.ate.empty())
        throw ErroUsuario("É Necessário Informar um intervalo Válido!");
    auto data = [](const std::string& texto) {
        const auto lida = lerData(texto);
        if (!lida)
            throw ErroUsuario("Data inválida: " + core::TextoResumido(texto) +
                              " (use DD/MM/AAAA).");
        return *lida;
    };
    const DatasInformadas datas{data(o.de), data(o.ate)};
    if (datas.ate < datas.de)
        throw ErroUsuario("A data inicial " + o.de + " é posterior à data final " + o.ate + ".");
    return datas;
}

// CSV into a file: one file per row set when the statement has several (or when --saida names
// a folder); the files written are listed on standard error when there are several.
void gravaCsv(const statements::ResultadoQuadro& r, const std::string& saida) {
    const auto arquivos = exports::arquivosCsv(r);
    std::error_code erro;
    if (arquivos.size() == 1 && !std::filesystem::is_directory(core::caminhoFs(saida), erro) &&
        saida.back() != '/') {
        gravaSaida(saida, arquivos.front().conteudo);
        return;
    }
    std::vector<std::string> conjuntos;
    conjuntos.reserve(arquivos.size());
    for (const auto& a : arquivos) conjuntos.push_back(a.conjunto);
    const auto caminhos = caminhosPorConjunto(saida, conjuntos);
    std::vector<std::pair<std::string, std::string>> saidas;  // all of them or none
    saidas.reserve(arquivos.size());
    for (std::size_t i = 0; i < arquivos.size(); ++i)
        saidas.emplace_back(caminhos[i], arquivos[i].conteudo);
    gravaSaidas(saidas);
    if (arquivos.size() > 1)
        for (const auto& caminho : caminhos) std::cerr << "Arquivo gravado: " << caminho << '\n';
}

}  // namespace

void validaFormato(const std::string& formato, const std::string& saida) {
    if (formato != "texto" && formato != "json" && formato != "csv" && formato != "pdf" &&
        formato != "xlsx")
        throw ErroUsuario("Formato desconhecido: " + core::TextoResumido(formato) +
                          " (use texto, json, csv, pdf ou xlsx).");
    if ((formato == "pdf" || formato == "xlsx") && saida.empty())
        throw ErroUsuario("O formato " + formato + " exige o arquivo de saída (--saida ARQUIVO).");
}

void gravaResultado(const statements::ResultadoQuadro& r, const std::string& formato,
                    const std::string& saida, const std::string& entidade) {
    if (formato == "xlsx") {
        exports::gravaPlanilha(saida, {&r}, entidade);
        return;
    }
    if (formato == "csv" && !saida.empty()) {
        gravaCsv(r, saida);
        return;
    }
    std::ostringstream out;
    if (formato == "json")
        exports::escreveJson(out, r);
    else if (formato == "csv")
        exports::escreveCsv(out, r);
    else
        exports::escreveTexto(out, r);
    gravaSaida(saida, out.str());
}

void adicionaOpcoesPeriodo(CLI::App* cmd, OpcoesQuadro& o) {
    cmd->add_option("N", o.entrada, "Quadro da lista: " + statements::entradasPorExtenso())
        ->required();
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->add_option("--trimestre", o.trimestre, "Trimestre do exercício da entidade (1 a 4)");
    cmd->add_option("--de", o.de, "Data inicial DD/MM/AAAA");
    cmd->add_option("--ate", o.ate, "Data final DD/MM/AAAA");
    cmd->add_option("--unidade", o.unidade, "Unidade dos valores: 1 ou 1000");
}

void registraComandoQuadro(CLI::App& app, OpcoesQuadro& o) {
    auto* cmd = app.add_subcommand("quadro", "Calcula um quadro da lista e o escreve");
    adicionaOpcoesPeriodo(cmd, o);
    cmd->add_option("--formato", o.formato, "texto, json, csv, pdf ou xlsx");
    cmd->add_option(
        "--saida", o.saida,
        "Arquivo de saída (padrão: a saída padrão); em csv com vários conjuntos, uma pasta ou "
        "um prefixo dos arquivos");
    cmd->callback([&o, cmd] {
        o.trimestreInformado = cmd->count("--trimestre") > 0;
        executaComandoQuadro(o);
    });
}

statements::PedidoQuadro pedidoDasOpcoes(const OpcoesQuadro& o, db::Connection& conexao) {
    const auto datas = validaPeriodo(o);
    const int exercicio = core::ExercicioDaEntidade(conexao);

    statements::PedidoQuadro pedido;
    pedido.entrada = statements::quadroCatalogo(o.entrada)->entrada;
    pedido.exercicio = exercicio;
    pedido.unidade = o.unidade;
    pedido.de = datas ? datas->de : inicioTrimestre(exercicio, o.trimestre);
    pedido.ate = datas ? datas->ate : fimTrimestre(exercicio, o.trimestre);
    pedido.tipoQuadro2 = tipoQuadro2Configurado();
    core::VerificaPeriodoExercicio(pedido.de, pedido.ate, exercicio);
    return pedido;
}

void executaComandoQuadro(const OpcoesQuadro& o) {
    validaPeriodo(o);
    validaFormato(o.formato, o.saida);
    db::Connection conexao = abreBancoAtual(o.pastaIni);
    core::recusaSaidaSobreArquivoLido(core::caminhoFs(o.saida));
    auto pedido = pedidoDasOpcoes(o, conexao);
    statements::VerificaDiario(conexao, pedido.ate);
    preparaBase(conexao);
    pedido.prepara = false;
    if (o.formato == "pdf") {
        conexao.close();
        geraPdfQuadro(pedido, o.saida);
        return;
    }
    const auto resultado = statements::executaQuadro(conexao, pedido);
    gravaResultado(resultado, o.formato, o.saida, nomeDaEntidade(conexao));
}

}  // namespace edumetra::cli
