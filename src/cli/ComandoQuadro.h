#pragma once
#include <string>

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

// Registers "quadro N ..." on the application; the callback runs the statement.
void registraComandoQuadro(CLI::App& app, OpcoesQuadro& opcoes);
// Runs the statement and writes it; throws core::ErroUsuario for bad input.
void executaComandoQuadro(const OpcoesQuadro& opcoes);

}  // namespace edumetra::cli
