#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesDemo {
    std::string pasta;
    int ano = 2024;
    long lancamentos = 50000;
    unsigned semente = 1;
};

// "demo DIR [--ano] [--lancamentos] [--semente]": writes DIR/NUVA.INI and the fiscal year's
// database of the demo municipality.
void registraComandoDemo(CLI::App& app, OpcoesDemo& opcoes);

}  // namespace edumetra::cli
