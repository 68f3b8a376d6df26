#include "ui/PainelElidido.h"

#include <algorithm>

namespace edumetra::ui {

namespace {

constexpr int kFolga = 8;  // room the elided text keeps from the panel's frame

}  // namespace

void PainelElidido::defineTexto(const QString& texto) {
    inteiro_ = texto;
    setToolTip(texto);
    elide();
    updateGeometry();
}

QSize PainelElidido::sizeHint() const {
    QSize tamanho = QLabel::sizeHint();
    tamanho.setWidth(std::max(
        minimumWidth(), fontMetrics().horizontalAdvance(inteiro_) + 2 * frameWidth() + kFolga + 2));
    return tamanho;
}

QSize PainelElidido::minimumSizeHint() const {
    QSize tamanho = QLabel::minimumSizeHint();
    tamanho.setWidth(minimumWidth());
    return tamanho;
}

void PainelElidido::resizeEvent(QResizeEvent* evento) {
    QLabel::resizeEvent(evento);
    elide();
}

void PainelElidido::elide() {
    const int largura = contentsRect().width() > 0 ? contentsRect().width() : width();
    setText(fontMetrics().elidedText(inteiro_, Qt::ElideMiddle, std::max(largura - kFolga, 20)));
}

}  // namespace edumetra::ui
