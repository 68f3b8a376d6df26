#pragma once
// How one amount of a statement is made, described without computing it: the ledger filters
// whose entries add up to it, or the rows of a row set it sums.

#include <string>
#include <utility>
#include <vector>

#include "platform/db/Value.h"

namespace edumetra::insight {

// How the entries of a filter count in the amount.
enum class Sinal {
    DebitoMenosCredito,
    CreditoMenosDebito,
    // A deduction: minus the absolute value of the group's credit less debit (an entry
    // counts as credit less debit when the group's sum is negative, as its opposite otherwise).
    DeducaoAbsoluta,
    Debito,   // the debit alone (e.g. the entries into a debit account)
    Credito,  // the credit alone
};

// The ledger entries of a line: `juncoes` and `condicao` (" WHERE ...") are the statement's
// own text, joined to CONDIA_TCE P; :DATAFIM is the period end, :DATALIMITE 31 January of its
// fiscal year; `parametros` are the further
// named values the condition binds (the line's own group, e.g. its revenue code).
struct FiltroDiario {
    std::string juncoes;
    std::string condicao;
    std::vector<std::pair<std::string, db::Value>> parametros;
    Sinal sinal = Sinal::DebitoMenosCredito;
    int fator = 1;  // -1: the amount is subtracted in the line
};

// Rows of a row set (of this or another list entry) passing a filter of the row-set filter
// language, whose column the amount adds (fator 1) or subtracts (fator -1); `absoluto`: the
// amount is the absolute value of their sum (the rows then count with the sum's sign).
struct ReferenciaLinhas {
    std::string quadro;
    std::string conjunto;
    std::string filtro;
    std::string coluna;
    int fator = 1;
    bool absoluto = false;
};

struct OrigemValor {
    std::vector<FiltroDiario> filtros;
    std::vector<ReferenciaLinhas> componentes;
};

}  // namespace edumetra::insight
