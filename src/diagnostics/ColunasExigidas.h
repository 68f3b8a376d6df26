#pragma once
// The tables and columns of the suite's database that the program reads and writes.

#include <span>

namespace edumetra::diagnostics {

enum class Uso {
    Quadros,     // read to compute or print a statement: without it nothing prints
    Publicacao,  // the portal, its users and its audit trail: without it nothing is published
};

struct TabelaExigida {
    const char* tabela;
    Uso uso;
    std::span<const char* const> colunas;
};

std::span<const TabelaExigida> tabelasExigidas();

}  // namespace edumetra::diagnostics
