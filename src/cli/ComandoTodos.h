#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesTodos {
    std::string pastaIni;
    int trimestre = 0;
    int unidade = 1;
    std::string saida;
};

// "todos --trimestre T [--unidade U] --saida DIR": every statement of the list for the
// quarter, as one PDF each, one combined PDF with a contents page and one workbook; one line
// per file written on standard output. A statement that fails is named on standard error,
// the others are still written, and the command ends with a failure status.
void registraComandoTodos(CLI::App& app, OpcoesTodos& opcoes);
void executaComandoTodos(const OpcoesTodos& opcoes);

}  // namespace edumetra::cli
