#pragma once
#include "cli/ComandoQuadro.h"

namespace CLI {
class App;
}

namespace edumetra::cli {

// Exit status of "conferir" when some finding stops a statement or changes its figures
// (findings that are only warnings leave 0; 1 and 2 stay a failure and bad arguments).
inline constexpr int kStatusComAchados = 3;

struct OpcoesConferir {
    OpcoesQuadro periodo;  // period, NUVA.INI folder, format and output file (no entry)
    int status = 0;        // set by the command: 0 or kStatusComAchados
};

// Registers "conferir (--trimestre T | --de D --ate D) [--formato texto|json|csv|xlsx]": the
// checks of the ledger and of the statements against each other before the statements are sent.
void registraComandoConferir(CLI::App& app, OpcoesConferir& opcoes);
void executaComandoConferir(OpcoesConferir& opcoes);

}  // namespace edumetra::cli
