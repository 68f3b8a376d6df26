#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesPublicar {
    std::string entrada;  // list entry, or "todos"
    int trimestre = 0;
    std::string pastaIni;
    std::string usuario;  // the user's code; empty: NUVA_CODIGO
};

// "publicar N --trimestre T [--ini DIR] [--usuario CÓDIGO]": stores the quarter's report of
// entry N (or of every entry) on the transparency portal, with the desktop program's right
// check and without questions; one line per statement.
void registraComandoPublicar(CLI::App& app, OpcoesPublicar& opcoes);

}  // namespace edumetra::cli
