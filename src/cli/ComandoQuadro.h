#pragma once
#include <string>

#include "platform/db/Connection.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/ResultadoQuadro.h"

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesQuadro {
    std::string entrada;
    std::string pastaIni;
    int trimestre = 0;
    bool trimestreInformado = false;  // --trimestre given (0 included)
    std::string de, ate;
    int unidade = 1;
    std::string formato = "texto";
    std::string saida;
};

// Adds the entry N and --ini, --trimestre, --de, --ate and --unidade to a command; its
// callback must set `trimestreInformado` from the count of --trimestre.
void adicionaOpcoesPeriodo(CLI::App* cmd, OpcoesQuadro& opcoes);
// The request of the options' entry and period on the open database: checks them (throws
// core::ErroUsuario). Reads only: the command prepares the database afterwards (preparaBase).
statements::PedidoQuadro pedidoDasOpcoes(const OpcoesQuadro& opcoes, db::Connection& conexao);
// Registers "quadro N ..." on the application; the callback runs the statement.
void registraComandoQuadro(CLI::App& app, OpcoesQuadro& opcoes);
// Formats "texto", "json", "csv", "pdf" and "xlsx"; the last two need a file. Throws
// core::ErroUsuario otherwise.
void validaFormato(const std::string& formato, const std::string& saida);
// Writes a computed statement as text, JSON or CSV (to the file, or standard output when
// `saida` is empty) or as a workbook; `entidade` names the entity in the workbook's header.
void gravaResultado(const statements::ResultadoQuadro& r, const std::string& formato,
                    const std::string& saida, const std::string& entidade);
// Runs the statement and writes it; throws core::ErroUsuario for bad input.
void executaComandoQuadro(const OpcoesQuadro& opcoes);

}  // namespace edumetra::cli
