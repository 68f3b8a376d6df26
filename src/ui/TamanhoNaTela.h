#pragma once
// Windows that fit the screen they open on: a small screen or an enlarged interface
// (QT_SCALE_FACTOR) makes them smaller rather than pushing their buttons off the screen.

#include <QSize>

class QWidget;

namespace edumetra::ui {

// Resizes the window to `preferido`, or smaller where the screen's available area (less room
// for the window's frame) is smaller, and centres it on that area.
void ajustaATela(QWidget& janela, QSize preferido);

}  // namespace edumetra::ui
