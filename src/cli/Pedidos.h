#pragma once
// The checks of the options every command that takes a quarter and a unit shares, and the
// request of a statement for a quarter.

#include <string>

#include "export/ComparacaoTrimestre.h"

namespace edumetra::cli {

// Throws core::ErroUsuario naming the accepted values: the statement list's entries (and,
// when given, one more accepted word such as "todos"), the quarters, the units.
void validaEntrada(const std::string& entrada, const std::string& outra = {});
void validaTrimestre(int trimestre);
void validaUnidade(int unidade);

using exports::pedidoDoTrimestre;

// Quadro 2's forecast source as the desktop program reads it ([EDUMETRA] QUADRO2; "O" when
// unset).
std::string tipoQuadro2Configurado();

}  // namespace edumetra::cli
