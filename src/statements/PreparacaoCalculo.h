#pragma once
// What the database is made ready with before a statement is computed: the bank-account
// fix-up of the ledger and the digits-only revenue codes. Every command and window that
// computes runs it once, after its own inputs were accepted and before the computation's
// snapshot begins, through PreparaCalculo.
//
// It writes only what changes, and never makes a statement fail over a write it could not
// do: a row another workstation is preparing is waited for (at most `esperaSegundos` per
// step) and, once the other committed, looked at again (it normally finds nothing left to
// do); a read-only database, a missing right or a workstation that keeps its rows longer
// skip the step with a one-line note, and the statement is computed from what is stored.

#include <cstdint>
#include <string>

#include "platform/db/Connection.h"

namespace edumetra::statements {

struct Preparacao {
    std::uint64_t lancamentosAcertados = 0;  // ledger entries that received their bank account
    std::uint64_t codigosRefeitos = 0;       // RECTAB rows whose CODRENUMERO was rewritten
    std::string aviso;                       // one line when a step was skipped, else empty
};

inline constexpr const char* kAvisoSomenteLeitura =
    "Base de dados somente leitura: a preparação dos quadros (contas bancárias do diário e "
    "códigos das receitas) não foi gravada; os quadros são calculados com o que está gravado.";
inline constexpr const char* kAvisoSemPermissao =
    "Sem permissão de gravação na base de dados: a preparação dos quadros (contas bancárias do "
    "diário e códigos das receitas) não foi gravada; os quadros são calculados com o que está "
    "gravado.";
inline constexpr const char* kAvisoOutraEstacao =
    "Outra estação está preparando a base de dados (contas bancárias do diário e códigos das "
    "receitas); os quadros são calculados com o que está gravado.";

// Runs both steps. Database errors other than the ones above are let through.
Preparacao PreparaCalculo(db::Connection& conexao, int esperaSegundos = 15);

}  // namespace edumetra::statements
