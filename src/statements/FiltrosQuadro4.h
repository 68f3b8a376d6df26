#pragma once
// The seven lines of Quadro 4 and their WHERE clauses. Every clause binds the period end
// as :DATAFIM and refers to the ledger (P) and the bank-account register (C).

#include <string>
#include <vector>

namespace edumetra::statements {

struct LinhaQuadro4 {
    int Quadro;  // 1 bank movement, 2 movement by source of resources
    int Seq;     // 1 to 7
    std::string Grupo;
    std::string Titulo;  // empty in section 2
    std::string Contas;  // the account (and source) condition of both filters
};

struct FiltrosLinhaQ4 {
    std::string FiltroSaldoAnt;  // opening balance
    std::string FiltroMov;       // entries and exits of the year
};

// The lines in the order they are built.
const std::vector<LinhaQuadro4>& linhasQuadro4();

// Opening and movement clauses of a line: its account condition, the period end, the
// education application groups (2..) and the entry kinds of its section.
FiltrosLinhaQ4 filtrosQuadro4(const LinhaQuadro4& linha);

}  // namespace edumetra::statements
