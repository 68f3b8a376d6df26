#pragma once
// Runs a statement of the list the way its report module does, without showing anything:
// ledger date check, preparation, period settings and computation.

#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

struct PedidoQuadro {
    std::string entrada;  // list entry number: "1", "2", ..., "5.1", ..., "8"
    std::string exercicio;
    db::Date de;
    db::Date ate;
    int unidade = 1;      // 1 or 1000
};

// The entries of the statement list, in list order ("1", "2", "3", "4", "5", "5.1", ...).
const std::vector<std::string>& entradasQuadros();
bool entradaConhecida(const std::string& entrada);

// Ledger date check: the month of the ledger's last entry must not be smaller than the
// month of the period end. Throws core::ErroUsuario with the ledger's message otherwise.
void VerificaDiario(db::Connection& conexao, const db::Date& dataFim);

// Computes the statement; throws core::ErroUsuario for an entry not on the list, and lets
// database errors through.
ResultadoQuadro executaQuadro(db::Connection& conexao, const PedidoQuadro& pedido);

}  // namespace edumetra::statements
