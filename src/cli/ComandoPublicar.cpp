#include "cli/ComandoPublicar.h"
#include "statements/CatalogoQuadros.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <vector>

#include "cli/BaseDados.h"
#include "cli/ComandoQuadroPdf.h"
#include "cli/Datas.h"
#include "cli/Pedidos.h"
#include "cli/PreparacaoBase.h"
#include "core/ConfereTrimestre.h"
#include "core/ErroUsuario.h"
#include "core/Sessao.h"
#include "errors/MensagemLinha.h"
#include "publish/Publicador.h"
#include "reports/ExportaPDF.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::cli {

using core::ErroUsuario;

namespace {

std::vector<std::string> entradasPedidas(const OpcoesPublicar& o) {
    if (o.entrada == "todos") return statements::entradasQuadros();
    validaEntrada(o.entrada, "todos");
    return {o.entrada};
}

// Computes and publishes one entry; answers its line.
std::string publicaEntrada(const std::string& entrada, int exercicio, int trimestre,
                           ModuloPrincipal& principal, publish::Publicador& publicador) {
    statements::PedidoQuadro pedido;
    pedido.entrada = entrada;
    pedido.exercicio = exercicio;
    pedido.de = inicioTrimestre(exercicio, trimestre);
    pedido.ate = fimTrimestre(exercicio, trimestre);
    pedido.prepara = false;  // prepared once for every entry
    auto modulo = criaModuloQuadro(pedido, principal.tdm());
    const std::string periodo = core::kTextosTrimestre[trimestre - 1];
    modulo->imprime(textoData(pedido.de), textoData(pedido.ate), pedido.de, pedido.ate, false,
                    periodo);
    core::PedidoPublicacao p;
    p.exercicio = std::to_string(exercicio);
    p.entidade = modulo->NUVA_EMPRESA().empty() ? principal.tdm().CADCLI().Empresa()
                                                : modulo->NUVA_EMPRESA();
    p.grupo = "PRESTACAO";
    p.subgrupo = "RELPRESTACAO";
    p.sigla = modulo->Chaves().SIGLA;
    p.titulo = modulo->Chaves().Titulo;
    p.periodo = periodo;
    p.item = "Anexos do Ensino - Audesp";
    reports::ExportaPdfRelatorio relatorio(modulo->Relatorio());
    const auto resultado = publicador.Publica(p, relatorio);
    return resultado == publish::ResultadoPublicacao::Publicado ? "publicado" : "substituído";
}

bool diarioLancadoAte(db::Connection& conexao, const db::Date& fim) {
    try {
        statements::VerificaDiario(conexao, fim);
        return true;
    } catch (const ErroUsuario&) {
        return false;
    }
}

void executaPublicar(const OpcoesPublicar& o) {
    if (o.trimestre < 1 || o.trimestre > 4)
        throw ErroUsuario("Trimestre inválido: " + std::to_string(o.trimestre) +
                          " (use 1, 2, 3 ou 4).");
    const std::vector<std::string> entradas = entradasPedidas(o);
    db::Connection conexao = abreBancoAtual(o.pastaIni);
    const auto aplicacao = aplicacaoSemTela();
    ModuloPrincipal principal;
    principal.tdm().assumeSessao(core::sessaoDoHost(0, nullptr));
    const int exercicio = principal.tdm().ExercicioDaEntidade();  // of the session's partition
    const std::string codigo = o.usuario.empty() ? principal.tdm().getNUVA_Codigo() : o.usuario;
    publish::Publicador publicador(principal.tdm(), codigo);
    const publish::VerificacaoDireito direito = publicador.VerificaDireito();
    // The database is prepared once for every entry, and only when they will be computed: a
    // user without the right, or a ledger not posted up to the quarter (each entry says so),
    // changes nothing.
    if (direito.direito == publish::DireitoPublicacao::Pode &&
        diarioLancadoAte(conexao, fimTrimestre(exercicio, o.trimestre)))
        preparaBase(conexao);
    conexao.close();
    int falhas = 0;
    for (const std::string& entrada : entradas) {
        std::string linha;
        if (direito.direito != publish::DireitoPublicacao::Pode) {
            linha = "não publicado: " + publish::textoDireito(direito);
        } else {
            try {
                linha = publicaEntrada(entrada, exercicio, o.trimestre, principal, publicador);
            } catch (...) {
                linha = "não publicado: " + errors::MensagemDeUmaLinha(std::current_exception());
            }
        }
        if (linha.rfind("não publicado", 0) == 0) ++falhas;
        std::printf("QUADRO %s: %s\n", entrada.c_str(), linha.c_str());
    }
    std::fflush(stdout);
    if (falhas > 0)
        throw ErroUsuario(std::to_string(falhas) + " de " + std::to_string(entradas.size()) +
                          " quadro(s) não publicado(s).");
}

}  // namespace

void registraComandoPublicar(CLI::App& app, OpcoesPublicar& o) {
    auto* cmd = app.add_subcommand(
        "publicar", "Publica o relatório de um trimestre no Portal da Transparência");
    cmd->add_option("N", o.entrada,
                    "Quadro da lista (" + statements::entradasPorExtenso() + ") ou todos")
        ->required();
    cmd->add_option("--trimestre", o.trimestre, "Trimestre do exercício (1 a 4)")->required();
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI (padrão: a pasta do programa)");
    cmd->add_option("--usuario", o.usuario, "Código do usuário (padrão: NUVA_CODIGO)");
    cmd->callback([&o] { executaPublicar(o); });
}

}  // namespace edumetra::cli
