#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesBench {
    std::string pastaIni;
    int repeticoes = 5;
    bool varredura = false;
};

// "bench --ini DIR": times Quadro 1 for the whole fiscal year against one aggregate scan of
// the ledger, alternating them on one connection, and prints the ratio. With --varredura it
// runs the scan once and prints its seconds: bench/run.sh times that whole process as the
// yardstick of every entry.
void registraComandoBench(CLI::App& app, OpcoesBench& opcoes);

}  // namespace edumetra::cli
