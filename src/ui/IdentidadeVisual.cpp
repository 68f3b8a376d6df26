#include "ui/IdentidadeVisual.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/UAguardeVista.h"

namespace edumetra::ui {

namespace {

QPixmap transparente(int largura, int altura) {
    QPixmap imagem(largura, altura);
    imagem.fill(Qt::transparent);
    return imagem;
}

}  // namespace

QString regraCorDeFoco() {
    return QStringLiteral(
        "QLineEdit:focus, QComboBox:focus, QAbstractSpinBox:focus, QTextEdit:focus, "
        "QPlainTextEdit:focus { background-color: rgb(192, 220, 192); }");
}

void aplicaCorDeFoco(QApplication& aplicacao) {
    const QString regra = regraCorDeFoco();
    const QString atual = aplicacao.styleSheet();
    if (!atual.contains(regra))
        aplicacao.setStyleSheet(atual.isEmpty() ? regra : atual + '\n' + regra);
}

QPixmap imagemFaixa(int largura, int altura) {
    QPixmap imagem(largura, altura);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degrade(0, 0, largura, 0);
    degrade.setColorAt(0.0, kCorVerdeEscuro);
    degrade.setColorAt(0.6, kCorTeal);
    degrade.setColorAt(1.0, kCorVerdeDinheiro);
    p.fillRect(imagem.rect(), degrade);
    // Thin light waves across the bar.
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    for (int i = 0; i < 3; ++i) {
        QPainterPath onda;
        const qreal base = altura * (0.55 + 0.15 * i);
        onda.moveTo(0, base);
        onda.cubicTo(largura * 0.3, base - altura * 0.35, largura * 0.6, base + altura * 0.35,
                     largura, base - 6);
        p.drawPath(onda);
    }
    p.setPen(Qt::white);
    QFont titulo(QStringLiteral("Tahoma"), 18, QFont::Bold);
    p.setFont(titulo);
    p.drawText(QRect(84, 6, largura - 90, altura / 2 + 6), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Módulo de Ensino"));
    p.setFont(QFont(QStringLiteral("Tahoma"), 9));
    p.drawText(QRect(86, altura / 2 + 8, largura - 90, altura / 2 - 10),
               Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Demonstrativos da aplicação em educação - Audesp"));
    p.drawPixmap(QRect(10, (altura - 60) / 2, 60, 60), TfrmAguardeVista::imagemEmblema());
    return imagem;
}

QPixmap imagemEmblemaTopo(int lado) {
    QPixmap imagem = transparente(lado, lado);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, lado - 4, lado - 4);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(kCorVerdeDinheiro);
    p.drawRoundedRect(r, 8, 8);
    // Three bars of a chart rising to the right.
    p.setPen(Qt::NoPen);
    p.setBrush(kCorVerdeEscuro);
    const qreal largura = r.width() / 6;
    for (int i = 0; i < 3; ++i) {
        const qreal altura = r.height() * (0.25 + 0.2 * i);
        p.drawRect(
            QRectF(r.left() + largura * (1 + 1.5 * i), r.bottom() - 6 - altura, largura, altura));
    }
    return imagem;
}

QPixmap glifoDemonstrativos(int lado) {
    QPixmap imagem = transparente(lado, lado);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF folha(lado * 0.18, lado * 0.08, lado * 0.64, lado * 0.84);
    p.setPen(QPen(kCorVerdeEscuro, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(folha, 3, 3);
    p.setPen(QPen(kCorTeal, 1.5));
    for (int i = 0; i < 5; ++i) {
        const qreal y = folha.top() + folha.height() * (0.2 + 0.15 * i);
        p.drawLine(QPointF(folha.left() + 5, y), QPointF(folha.right() - 5, y));
    }
    p.drawLine(QPointF(folha.center().x() + 2, folha.top() + folha.height() * 0.2),
               QPointF(folha.center().x() + 2, folha.top() + folha.height() * 0.8));
    return imagem;
}

QPixmap glifoFechar(int lado) {
    QPixmap imagem = transparente(lado, lado);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(170, 40, 40));
    p.drawEllipse(QRectF(2, 2, lado - 4, lado - 4));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    const qreal m = lado * 0.32;
    p.drawLine(QPointF(m, m), QPointF(lado - m, lado - m));
    p.drawLine(QPointF(lado - m, m), QPointF(m, lado - m));
    return imagem;
}

}  // namespace edumetra::ui
