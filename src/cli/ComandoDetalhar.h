#pragma once
#include <cstddef>
#include <string>

#include "cli/ComandoQuadro.h"

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesDetalhar {
    OpcoesQuadro periodo;  // entry, period, unit, NUVA.INI folder, format and output file
    std::string conjunto;  // empty: the entry's first row set
    std::size_t linha = 0;
    std::string coluna;
};

// Registers "detalhar N ... --linha L --coluna CAMPO": the ledger entries (or the lines) behind
// one amount of a statement.
void registraComandoDetalhar(CLI::App& app, OpcoesDetalhar& opcoes);
void executaComandoDetalhar(const OpcoesDetalhar& opcoes);

}  // namespace edumetra::cli
