#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesComparar {
    std::string entrada;
    std::string pastaIni;
    int trimestre = 0;
    int unidade = 1;
    std::string limite;  // percent; empty: the setting
    std::string formato = "texto";
    std::string saida;
};

// "comparar N --trimestre T": the statement of the quarter beside the previous quarter's
// cumulative figures (the first quarter: the same quarter of the previous fiscal year's
// database), with differences, changes in percent and a mark on lines above the threshold
// (--limite, else [EDUMETRA] "LIMITE_VARIACAO" of NUVA.INI, else 20 %).
void registraComandoComparar(CLI::App& app, OpcoesComparar& opcoes);
void executaComandoComparar(const OpcoesComparar& opcoes);

}  // namespace edumetra::cli
