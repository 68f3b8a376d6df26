#pragma once
// The desktop's actions over several statements: "Imprimir todos" from the statement list
// (every statement of a quarter, with a cancellable progress dialog, shown as one document
// with a contents page) and "Comparar com o trimestre anterior" from the period dialog.

#include <QString>

#include "ui/FabricaModulos.h"

class QWidget;

namespace edumetra::core {
class Tdm;
}

namespace edumetra::ui {

// Asks for the quarter and the unit, runs every statement's report module and shows the
// combined preview (print, save as PDF, export the workbook). A statement that fails is
// named afterwards; the others are shown.
void imprimeTodos(core::Tdm& dm, QWidget* pai, const FabricaModulo& fabrica,
                  const QString& sufixoVersao);

// Shows the entry's statement of quarter `trimestre` beside the quarter before, in the
// preview (with "Exportar planilha"); says so when there is nothing to compare. The caller
// has prepared the database (preparaBase).
void mostraComparacao(core::Tdm& dm, QWidget* pai, const statements::QuadroCatalogo& quadro,
                      int exercicio, int trimestre, int unidade);

}  // namespace edumetra::ui
