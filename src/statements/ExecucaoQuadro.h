#pragma once
// Runs one entry of the statement list the way its report module and the command line both
// do: ledger date check, the entry's preparation, then its computation in one context.

#include <atomic>
#include <functional>
#include <string>

#include "platform/db/Connection.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

struct PedidoQuadro {
    std::string entrada;  // list entry number: "1", "2", ..., "5.1", ..., "8"
    int exercicio = 0;    // fiscal year; 0: the year of the period end
    db::Date de;
    db::Date ate;
    int unidade = 1;                // 1 or 1000
    std::string tipoQuadro2 = "O";  // Quadro 2's forecast source ([EDUMETRA] QUADRO2)
    // Whether executaQuadro runs PreparaCalculo first; false when the caller already did.
    bool prepara = true;
};

// Ledger date check: the month of the ledger's last entry must not be smaller than the
// month of the period end. Throws core::ErroUsuario with the ledger's message otherwise.
void VerificaDiario(db::Connection& conexao, const db::Date& dataFim);

// Date check, preparation (when `pedido.prepara`; the result's `preparacao` says what it did)
// and computation of the entry; throws core::ErroUsuario for an entry not on the list or a
// ledger not posted far enough, and lets database errors through. `passo` (optional) hears
// each step as it starts: "passo 1 de 4: verificando o diário", then "preparando", "somando os
// lançamentos do diário" and "calculando" (three steps, without "preparando", when the caller
// prepared). Once `cancelado` (optional) is set, the computation throws CalculoInterrompido
// at its next step or query.
ResultadoQuadro executaQuadro(db::Connection& conexao, const PedidoQuadro& pedido,
                              const std::function<void(const std::string& passo)>& passo = {},
                              const std::atomic<bool>* cancelado = nullptr);

}  // namespace edumetra::statements
