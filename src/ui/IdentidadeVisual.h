#pragma once
// The program's visual identity: its colours, the pictures of the main window (drawn in
// code) and the colour of the focused input control.

#include <QColor>
#include <QPixmap>
#include <QString>

class QApplication;

namespace edumetra::ui {

// Money green (red 192, green 220, blue 192): wait window and focused inputs.
inline const QColor kCorVerdeDinheiro(192, 220, 192);
inline const QColor kCorVerdeEscuro(46, 104, 70);
inline const QColor kCorTeal(0, 128, 128);

// The style sheet rule that paints the focused input control money green.
QString regraCorDeFoco();
// Adds that rule to the application's style sheet (once).
void aplicaCorDeFoco(QApplication& aplicacao);

// The banner across the top bar, `largura` x `altura` pixels.
QPixmap imagemFaixa(int largura, int altura);
// The emblem at the right of the top bar (a square of `lado` pixels).
QPixmap imagemEmblemaTopo(int lado);
// The glyph of the "Demonstrativos" button: a page with a table.
QPixmap glifoDemonstrativos(int lado);
// The glyph of the close button: a cross in a circle.
QPixmap glifoFechar(int lado);

}  // namespace edumetra::ui
