#pragma once
// What the period dialog shows and prepares for each statement number of the list: the
// form caption and the title (lines separated by "\n"); and the fiscal year it gives the
// statement classes of the entry.

#include <string>

namespace edumetra::ui {

struct QuadroEnsino {
    const char* caption;  // "QUADRO 1"
    const char* titulo;   // lbTitulo, lines separated by "\n"
};

// The statement of number 0 to 8; nullptr for any other number.
const QuadroEnsino* quadroEnsino(int numero);

// The list entry ("1" ... "5.1" ... "8") of statement number 0 to 8; empty for any other.
std::string entradaDoNumero(int numero);

// Sets Exercicio of the statement's classes to the fiscal year as text.
void defineExercicio(int numero, int exercicio);

}  // namespace edumetra::ui
