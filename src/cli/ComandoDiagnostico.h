#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesDiagnostico {
    std::string pastaIni;
};

// "diagnostico [--ini DIR]": the installation check on standard output, one line per item.
// Status 0 when nothing stops the statements from printing, 1 otherwise.
void registraComandoDiagnostico(CLI::App& app, OpcoesDiagnostico& opcoes);

}  // namespace edumetra::cli
