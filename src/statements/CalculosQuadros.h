#pragma once
// Text-export columns that several statements' computations share.

#include <vector>

#include "statements/ResultadoQuadro.h"

namespace edumetra::statements {

// Text-export columns of the layouts several statements share: the two captioned amounts
// per line, the execution columns (caption, committed, liquidated, paid and their
// percentages) and the application columns (group, sub-group, appropriation and execution).
std::vector<ColunaTexto> colunasResultado();
std::vector<ColunaTexto> colunasExecucao();
std::vector<ColunaTexto> colunasAplicacao();

}  // namespace edumetra::statements
