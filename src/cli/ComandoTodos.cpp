#include "cli/ComandoTodos.h"
#include "statements/CatalogoQuadros.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/BaseDados.h"
#include "cli/Pedidos.h"
#include "cli/PreparacaoBase.h"
#include "cli/RelatoriosSemTela.h"
#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/ExercicioDaEntidade.h"
#include "core/PontoDeTeste.h"
#include "errors/MensagemLinha.h"
#include "export/CalculoLote.h"
#include "export/DocumentoCombinado.h"
#include "export/PlanilhaQuadros.h"
#include "export/RelatorioTabela.h"
#include "insight/ColunasDiario.h"
#include "insight/Conferencia.h"
#include "insight/ConferenciaSaida.h"
#include "platform/report/Output.h"
#include "reports/GravaPdf.h"

namespace edumetra::cli {

using core::ErroUsuario;
namespace fs = std::filesystem;

namespace {

struct Falha {
    std::string nome;  // "QUADRO 1", "Conferência"
    std::string mensagem;
};

// The pre-submission checks of the quarter, as a result the writers take; nothing when they
// fail (the failure is named with the others).
std::optional<statements::ResultadoQuadro> conferencia(db::Connection& conexao,
                                                       const statements::PedidoQuadro& base,
                                                       std::vector<Falha>& falhas) {
    try {
        const auto historico = insight::colunaHistoricoConfigurada(core::LerConfiguracao());
        return insight::conferenciaComoQuadro(insight::confere(conexao, base, historico));
    } catch (const std::exception&) {
        falhas.push_back({"Conferência", errors::MensagemDeUmaLinha(std::current_exception())});
        return std::nullopt;
    }
}

void validaOpcoes(const OpcoesTodos& o) {
    if (o.trimestre == 0) throw ErroUsuario("Informe o trimestre (--trimestre 1 a 4).");
    validaTrimestre(o.trimestre);
    validaUnidade(o.unidade);
    if (o.saida.empty()) throw ErroUsuario("Informe a pasta de saída (--saida PASTA).");
    std::error_code ec;
    fs::create_directories(o.saida, ec);
    if (!fs::is_directory(o.saida))
        throw ErroUsuario("Não foi possível criar a pasta de saída " + o.saida + ".");
}

std::string arquivoQuadro(const fs::path& pasta, const std::string& entrada) {
    return (pasta / ("quadro-" + entrada + ".pdf")).string();
}

void gravaPdf(const report::Document& documento, const std::string& titulo,
              const std::string& arquivo) {
    report::PdfOptions opcoes;
    opcoes.title = QString::fromStdString(titulo);
    reports::gravaPdf(documento, QString::fromStdString(arquivo), opcoes);
    std::cout << arquivo << std::endl;
}

// The workbook of every statement whose computation succeeded.
// The sheet "Conferência" follows them.
void gravaPlanilhaLote(const std::vector<exports::EntradaCalculada>& calculadas,
                       const std::optional<statements::ResultadoQuadro>& conferida,
                       const fs::path& pasta, const std::string& entidade,
                       std::vector<Falha>& falhas) {
    std::vector<const statements::ResultadoQuadro*> quadros;
    for (const auto& c : calculadas) {
        if (c.resultado)
            quadros.push_back(&*c.resultado);
        else
            falhas.push_back(
                {"QUADRO " + c.entrada, c.falha ? errors::MensagemDeUmaLinha(c.falha) : c.erro});
    }
    if (quadros.empty()) return;  // nothing computed: no workbook
    if (conferida) quadros.push_back(&*conferida);
    const std::string arquivo = (pasta / "quadros.xlsx").string();
    exports::gravaPlanilha(arquivo, quadros, entidade);
    std::cout << arquivo << std::endl;
}

// Each statement's PDF from the batch's results (an entry whose computation failed is tried
// again by its report, which names the failure), "conferencia.pdf", then the combined one, the
// checks last (their title on the contents page counts the findings of each severity).
void gravaPdfsLote(const statements::PedidoQuadro& base,
                   std::vector<exports::EntradaCalculada>& calculadas,
                   const std::optional<statements::ResultadoQuadro>& conferida,
                   const fs::path& pasta, const exports::CapaDocumento& capa,
                   std::vector<Falha>& falhas) {
    const auto aplicacao = aplicacaoSemTela();
    ModuloPrincipal principal;
    std::vector<RelatorioPronto> prontos;
    for (auto& calculada : calculadas) {
        const std::string& entrada = calculada.entrada;
        statements::PedidoQuadro pedido = base;
        pedido.entrada = entrada;
        try {
            RelatorioPronto pronto =
                preparaRelatorio(pedido, principal.tdm(), std::move(calculada.resultado));
            gravaPdf(pronto.documento, pronto.titulo, arquivoQuadro(pasta, entrada));
            prontos.push_back(std::move(pronto));
        } catch (const std::exception&) {
            falhas.push_back(
                {"QUADRO " + entrada, errors::MensagemDeUmaLinha(std::current_exception())});
        }
    }
    if (prontos.empty()) return;  // no statement printed: no combined document
    std::vector<exports::ParteDocumento> partes;
    partes.reserve(prontos.size());
    for (const auto& pronto : prontos) partes.push_back({pronto.titulo, &pronto.documento});
    std::optional<report::Document> documentoConferencia;
    if (conferida) {
        documentoConferencia =
            exports::documentoTabela(*conferida, capa.entidade, "Achados e seus lançamentos");
        const std::string titulo = conferida->quadro + " - " + conferida->titulo;
        gravaPdf(*documentoConferencia, titulo, (pasta / "conferencia.pdf").string());
        partes.push_back({titulo, &*documentoConferencia});
    }
    gravaPdf(exports::combinaDocumentos(partes, capa), capa.titulo,
             (pasta / "quadros.pdf").string());
}

}  // namespace

void registraComandoTodos(CLI::App& app, OpcoesTodos& o) {
    auto* cmd = app.add_subcommand(
        "todos", "Gera todos os quadros do trimestre: PDFs, PDF único e planilha");
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->add_option("--trimestre", o.trimestre, "Trimestre do exercício da entidade (1 a 4)")
        ->required();
    cmd->add_option("--unidade", o.unidade, "Unidade dos valores: 1 ou 1000");
    cmd->add_option("--saida", o.saida, "Pasta de saída")->required();
    cmd->callback([&o] { executaComandoTodos(o); });
}

void executaComandoTodos(const OpcoesTodos& o) {
    validaOpcoes(o);
    const fs::path pasta(o.saida);
    db::Connection conexao = abreBancoAtual(o.pastaIni);
    const int exercicio = core::ExercicioDaEntidade(conexao);
    statements::PedidoQuadro base = pedidoDoTrimestre({}, exercicio, o.trimestre, o.unidade);
    base.tipoQuadro2 = tipoQuadro2Configurado();
    statements::VerificaDiario(conexao, base.ate);
    preparaBase(conexao);
    base.prepara = false;  // also for the reports that compute again

    const exports::CapaDocumento capa = exports::capaDosQuadros(nomeDaEntidade(conexao), base);
    std::vector<Falha> falhas;
    core::pontoDeTeste("todos-calculando");
    auto calculadas = exports::calculaEntradas(conexao, base, statements::entradasQuadros());
    std::vector<Falha> falhaConferencia;  // named after the statements'
    const auto conferida = conferencia(conexao, base, falhaConferencia);
    gravaPlanilhaLote(calculadas, conferida, pasta, capa.entidade, falhas);
    conexao.close();
    gravaPdfsLote(base, calculadas, conferida, pasta, capa, falhas);
    falhas.insert(falhas.end(), falhaConferencia.begin(), falhaConferencia.end());

    if (falhas.empty()) return;
    // A statement may fail twice (its computation and its report): named once.
    std::vector<std::string> nomes;
    for (const auto& f : falhas) {
        std::cerr << f.nome << ": " << f.mensagem << '\n';
        if (std::find(nomes.begin(), nomes.end(), f.nome) == nomes.end()) nomes.push_back(f.nome);
    }
    std::string lista;
    for (const auto& n : nomes) lista += (lista.empty() ? "" : ", ") + n;
    throw ErroUsuario("Quadros com falha: " + lista + ".");
}

}  // namespace edumetra::cli
