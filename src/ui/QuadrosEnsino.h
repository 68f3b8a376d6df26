#pragma once
// What the period dialog shows and prepares for each statement number of the list: the
// form caption, the title (lines separated by "\n") and the statement classes whose fiscal
// year it sets.

#include <string>
#include <vector>

#include "statements/PeriodoEnsino.h"

namespace edumetra::ui {

struct QuadroEnsino {
    const char* caption;  // "QUADRO 1"
    const char* titulo;   // lbTitulo, lines separated by "\n"
    // The period settings whose Exercicio the dialog sets (classes built so far).
    std::vector<statements::PeriodoEnsino*> periodos;
};

// The statement of number 0 to 8; nullptr for any other number.
const QuadroEnsino* quadroEnsino(int numero);

// Sets Exercicio of the statement's classes to the fiscal year as text.
void defineExercicio(const QuadroEnsino& quadro, int exercicio);

}  // namespace edumetra::ui
