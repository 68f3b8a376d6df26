#include "ui/TamanhoNaTela.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace edumetra::ui {

namespace {

// Room left for the title bar and borders the window system adds.
constexpr QSize kMoldura(16, 40);

}  // namespace

void ajustaATela(QWidget& janela, QSize preferido) {
    const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela) {
        janela.resize(preferido);
        return;
    }
    const QRect area = tela->availableGeometry();
    const QSize cabe = (area.size() - kMoldura).expandedTo(QSize(1, 1));
    janela.resize(preferido.boundedTo(cabe).expandedTo(janela.minimumSize()));
    QRect posicao(QPoint(0, 0), janela.size());
    posicao.moveCenter(area.center());
    janela.move(std::max(posicao.left(), area.left()), std::max(posicao.top(), area.top()));
}

}  // namespace edumetra::ui
