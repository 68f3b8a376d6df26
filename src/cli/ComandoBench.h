#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesBench {
    std::string pastaIni;
    int repeticoes = 5;
};

// "bench --ini DIR": times Quadro 1 for the whole fiscal year against one aggregate scan of
// the ledger, alternating them on one embedded connection, and prints the ratio.
void registraComandoBench(CLI::App& app, OpcoesBench& opcoes);

}  // namespace edumetra::cli
