#pragma once
// The comparison of a quarter's statement with the quarter before: the previous quarter of
// the same fiscal year, or for the first quarter the first quarter of the previous fiscal
// year's database. Shared by the command line and the period dialog.

#include <optional>
#include <string>

#include "core/IniFile.h"
#include "platform/db/Connection.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

// The request for quarter 1..4 of the fiscal year (first to last day of the quarter).
statements::PedidoQuadro pedidoDoTrimestre(const std::string& entrada, int exercicio, int trimestre,
                                           int unidade);

// The threshold of the marks: [EDUMETRA] "LIMITE_VARIACAO" (a percentage, decimal comma or
// point), kLimiteVariacaoPadrao when absent. Throws core::ErroUsuario when it is not a
// non-negative number.
double limiteVariacao(const core::IniFile& nuva);
// "20", "12,5", "7.25" -> the percentage; nothing for anything else or a negative number.
std::optional<double> lePercentual(std::string texto);

// Computes the statement of `atual` (quarter `trimestre` of fiscal year `exercicio`) and of
// the quarter before, and compares them. `conexaoAnterior` is the previous fiscal year's
// database, used for the first quarter; when it is null there, throws core::ErroUsuario
// saying there is nothing to compare. Both quarters are computed with Quadro 2's forecast
// source `tipoQuadro2` ([EDUMETRA] QUADRO2). The ledger check of the current period is the
// caller's.
statements::ResultadoQuadro comparaComTrimestreAnterior(db::Connection& conexao,
                                                        db::Connection* conexaoAnterior,
                                                        const std::string& entrada, int exercicio,
                                                        int trimestre, int unidade, double limite,
                                                        const std::string& tipoQuadro2 = "O");

}  // namespace edumetra::exports
