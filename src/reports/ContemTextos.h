#pragma once
// Keeps every text of a report inside its box: a text wider than its column prints smaller,
// and what still does not fit is cut with an ellipsis. Amounts may shrink further than
// names, so that a figure is never cut.

#include "platform/report/Report.h"

namespace edumetra::reports {

// Names and captions shrink to no less than this share of their size before being cut.
inline constexpr double kMenorTexto = 0.75;
// Amounts and percentages shrink to no less than this share of their size.
inline constexpr double kMenorValor = 0.5;

// Sets the fit of every unwrapped text component of the report, its regions and sub-reports
// that the layout left overflowing; a fit the layout chose itself stays.
void ContemTextos(report::Report& relatorio);

}  // namespace edumetra::reports
