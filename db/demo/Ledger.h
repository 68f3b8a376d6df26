#pragma once
// The demo ledger: the fixed entries of the year (forecasts, appropriations,
// opening balances, entries awaiting their bank account, noise that the
// statements must ignore) and the year's movement spread over the months.

#include <cstdint>
#include <functional>
#include <vector>

#include "db/demo/Demo.h"
#include "db/demo/LedgerWriter.h"
#include "db/demo/Random.h"

namespace edumetra::demo {

// A series of like entries whose yearly amount is split into events.
struct Fluxo {
    int linhasPorEvento = 1;
    int peso = 1;            // share of the ledger rows
    std::int64_t anual = 0;  // cents
    std::function<void(LedgerWriter&, Random&, std::int64_t valor, int dia)> emite;
};

inline std::int64_t centavos(double reais) {
    return static_cast<std::int64_t>(reais * 100.0 + 0.5);
}

inline int ieMovimento(Random& random) { return random.between(4, 32); }

void writeFixedEntries(LedgerWriter& writer, Random& random, long lancamentos);
std::vector<Fluxo> fluxos();
// The revenue and bank series of fluxos() without the expenditure series.
std::vector<Fluxo> fluxosSemDespesas();

// Writes the series in `linhas` rows (never fewer than one event per series).
void escreveFluxos(LedgerWriter& writer, Random& random, const std::vector<Fluxo>& series,
                   long linhas);

// Splits a yearly amount into `partes` positive amounts that add up to it exactly.
std::vector<std::int64_t> reparte(std::int64_t total, long partes, Random& rnd);

// Writes about `lancamentos` ledger rows (never fewer than the fixed entries
// and one event per series) and returns the number written.
long writeLedger(db::Connection& connection, int ano, long lancamentos, std::uint64_t semente,
                 Perfil perfil = Perfil::Padrao);

}  // namespace edumetra::demo
