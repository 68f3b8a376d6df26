#pragma once
// Layout pieces of the Quadro 5 report: the expenditure table's column heads and detail
// columns (shared by part C and the VAAT parts D and E), and the sub-reports of parts B, D
// and E. Measures in millimetres from the band's top-left corner.

#include <cstddef>

#include "platform/report/Report.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::reports::quadro5 {

inline constexpr const char* kFormatoValor = "#,0.00;-#,0.00";
inline constexpr const char* kFormatoPercentual = "#,0.00 %";

// The expenditure table spans 5.6 to 278.9; its rules are 273.3 long.
inline constexpr double kTabelaEsq = 5.6;
inline constexpr double kTabelaLargura = 273.3;
// "2-point" rules of the design, as the signature rule: 1.5 points.
inline constexpr double kReguaGrossa = 1.5;

// The two-line column heads ("Dotação Atualizada" only `comDotacao`), a thin rule under each,
// the "Valor" and "%" sub-captions and a closing rule; answers the bottom reached.
double colunasDespesa(report::Band& banda, double topo, bool comDotacao);

// The detail columns: TITULO (left `esquerdaTitulo`), the appropriation when `comDotacao`,
// committed, liquidated and paid, each with its percentage.
void camposDespesa(report::Band& detalhe, double esquerdaTitulo, bool comDotacao);

// Part B: retention to the fund and the result, grouped by GRUPO, two captioned amounts a line.
report::SubReport& resultadoFundeb(report::Band& banda, report::Box caixa, rowset::RowSet& dados);

// Parts D and E: a caption, the VAAT collected (D only), the minimum percentage, the heads of
// the execution columns and one line; a sub-report in a region, so that the part never splits
// across pages (its caption and heads would print apart from its line).
struct AplicacaoVAAT {
    const char* titulo;
    const char* linhaPercentual;
    const char* percentual;
    bool percentualVisivel;
    bool comArrecadado;
};
// Answers the region; `arrecadado` receives the label of the VAAT collected (D only).
report::Region& aplicacaoVAAT(report::Band& banda, report::Box caixa, rowset::RowSet& dados,
                              const AplicacaoVAAT& partes, report::Label** arrecadado);

}  // namespace edumetra::reports::quadro5
