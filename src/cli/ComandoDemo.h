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
    bool triggerLog = false;
    std::string esquema = "completo";  // "partes": only the tables and columns the module names
    std::string perfil = "padrao";
};

// "demo DIR [--ano] [--lancamentos] [--semente] [--perfil padrao|municipio] [--trigger-log]
// [--esquema completo|partes]": writes DIR/NUVA.INI and the fiscal year's database of the demo
// municipality, with its users (code 1 may publish, code 2 may not) and, with --trigger-log, the
// logging triggers; with --esquema partes the database has only the tables and columns the
// module names.
void registraComandoDemo(CLI::App& app, OpcoesDemo& opcoes);

}  // namespace edumetra::cli
