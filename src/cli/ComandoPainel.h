#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesPainel {
    std::string pastaIni;
    std::string formato = "texto";
    std::string saida;
};

// Registers "painel": the legal minimums of the current fiscal year up to its latest posted
// month, with their year-end projection.
void registraComandoPainel(CLI::App& app, OpcoesPainel& opcoes);
void executaComandoPainel(const OpcoesPainel& opcoes);

}  // namespace edumetra::cli
