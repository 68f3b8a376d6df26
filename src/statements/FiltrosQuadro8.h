#pragma once
// The lines of the summary's part B: which rows of Quadros 6, 5 and 5.1 each repeats.

#include <vector>

namespace edumetra::statements {

struct LinhaResumoB {
    int ordem;
    const char* grupo;
    const char* titulo;
    const char* quadro;    // the list entry the line reads
    const char* conjunto;  // its row set
    const char* filtro;    // the rows the line repeats (a single row, or lines to add up)
    bool comPercentuais;   // false: the percentage fields stay empty
};

// The lines in the order they are appended.
const std::vector<LinhaResumoB>& linhasResumoB();

}  // namespace edumetra::statements
