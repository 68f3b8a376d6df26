#include "ui/UAguardeVista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace edumetra::ui {

TfrmAguardeVista* frmAguardeVista = nullptr;

namespace {

constexpr int kLargura = 400;
constexpr int kAltura = 100;
constexpr int kAlturaProgresso = 14;
const QColor kVerdeDinheiro(192, 220, 192);
const QColor kVerdeEscuro(46, 104, 70);

QFont fonteTahoma(int pontos, bool negrito) {
    QFont fonte(QStringLiteral("Tahoma"), pontos);
    fonte.setBold(negrito);
    fonte.setStyleHint(QFont::SansSerif);
    return fonte;
}

// An open book seen from the front: two pages curving down to the spine.
QPainterPath livroAberto(const QRectF& r) {
    const qreal meio = r.center().x();
    QPainterPath caminho;
    caminho.moveTo(meio, r.top() + r.height() * 0.18);
    caminho.cubicTo(meio - r.width() * 0.18, r.top(), meio - r.width() * 0.38, r.top(), r.left(),
                    r.top() + r.height() * 0.10);
    caminho.lineTo(r.left(), r.bottom() - r.height() * 0.08);
    caminho.cubicTo(meio - r.width() * 0.38, r.bottom() - r.height() * 0.18,
                    meio - r.width() * 0.18, r.bottom() - r.height() * 0.18, meio, r.bottom());
    caminho.cubicTo(meio + r.width() * 0.18, r.bottom() - r.height() * 0.18,
                    meio + r.width() * 0.38, r.bottom() - r.height() * 0.18, r.right(),
                    r.bottom() - r.height() * 0.08);
    caminho.lineTo(r.right(), r.top() + r.height() * 0.10);
    caminho.cubicTo(meio + r.width() * 0.38, r.top(), meio + r.width() * 0.18, r.top(), meio,
                    r.top() + r.height() * 0.18);
    caminho.closeSubpath();
    return caminho;
}

}  // namespace

QPixmap TfrmAguardeVista::imagemFundo() {
    QPixmap imagem(kLargura, kAltura);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degrade(0, 0, 0, kAltura);
    degrade.setColorAt(0.0, kVerdeDinheiro.lighter(108));
    degrade.setColorAt(1.0, kVerdeDinheiro.darker(106));
    p.fillRect(imagem.rect(), degrade);
    // A faint book on the right as a watermark.
    QColor marca = kVerdeEscuro;
    marca.setAlpha(28);
    p.setPen(Qt::NoPen);
    p.setBrush(marca);
    p.drawPath(livroAberto(QRectF(300, 22, 84, 56)));
    p.setPen(QPen(kVerdeEscuro, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kLargura - 1, kAltura - 1));
    return imagem;
}

QPixmap TfrmAguardeVista::imagemEmblema() {
    QPixmap imagem(76, 77);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circulo(8, 8, 60, 60);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(kVerdeEscuro);
    p.drawEllipse(circulo);
    const QRectF livro(20, 24, 36, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(livroAberto(livro));
    p.setPen(QPen(kVerdeEscuro, 1.4));
    p.drawLine(QPointF(livro.center().x(), livro.top() + 6),
               QPointF(livro.center().x(), livro.bottom() - 1));
    for (int i = 0; i < 3; ++i) {
        const qreal y = livro.top() + 10 + i * 5;
        p.drawLine(QPointF(livro.left() + 4, y), QPointF(livro.center().x() - 4, y + 1));
        p.drawLine(QPointF(livro.center().x() + 4, y + 1), QPointF(livro.right() - 4, y));
    }
    return imagem;
}

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setFixedSize(kLargura, kAltura);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kVerdeDinheiro);
    setPalette(paleta);

    Img = new QLabel(this);
    Img->setGeometry(0, 0, kLargura, kAltura);
    Img->setPixmap(imagemFundo());

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 76, 77);
    Image1->setScaledContents(true);
    Image1->setPixmap(imagemEmblema());

    lblCaption = new QLabel(QStringLiteral("Aguarde..."), this);
    lblCaption->setFont(fonteTahoma(12, true));
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCaption->setAttribute(Qt::WA_TranslucentBackground);
    lblCaption->setGeometry(0, 35, kLargura, lblCaption->sizeHint().height());

    Lmens1 = new QLabel(QStringLiteral("..."), this);
    Lmens1->setFont(fonteTahoma(8, false));
    Lmens1->setAttribute(Qt::WA_TranslucentBackground);
    Lmens1->setWordWrap(true);
    Lmens1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Progress = new QProgressBar(this);
    Progress->setGeometry(0, kAltura - kAlturaProgresso, kLargura, kAlturaProgresso);
    Progress->setTextVisible(false);
    Progress->hide();

    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setFont(fonteTahoma(8, false));
    const QSize botao = btnCancelar->sizeHint();
    btnCancelar->setGeometry(kLargura - botao.width() - 8,
                             kAltura - kAlturaProgresso - botao.height() - 4, botao.width(),
                             botao.height());
    btnCancelar->hide();
    connect(btnCancelar, &QPushButton::clicked, this, [this] { cancela(); });
    posicionaTexto();

    if (QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
}

TfrmAguardeVista::~TfrmAguardeVista() {
    restauraCursor();
    if (frmAguardeVista == this) frmAguardeVista = nullptr;
}

void TfrmAguardeVista::Exibe() {
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmAguardeVista::showEvent(QShowEvent* evento) {
    if (!cursorDefinido_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorDefinido_ = true;
    }
    if (Tag == 99) {
        Progress->setVisible(Progress->maximum() > 1);
        lblCaption->setText(QStringLiteral("Aguarde..."));
    } else {
        Progress->hide();
    }
    QWidget::showEvent(evento);
}

void TfrmAguardeVista::hideEvent(QHideEvent* evento) {
    restauraCursor();
    QWidget::hideEvent(evento);
}

void TfrmAguardeVista::closeEvent(QCloseEvent* evento) {
    if (!isWindow()) deleteLater();
    QWidget::closeEvent(evento);
}

void TfrmAguardeVista::defineCancelar(std::function<void()> cancela) {
    cancela_ = std::move(cancela);
    btnCancelar->setEnabled(true);
    btnCancelar->setVisible(static_cast<bool>(cancela_));
    posicionaTexto();
}

// The task's line ends before "Cancelar" when the button is shown, and wraps to a second line
// rather than running under it.
void TfrmAguardeVista::posicionaTexto() {
    const int direita = btnCancelar->isVisibleTo(this) ? btnCancelar->x() - 6 : kLargura - 8;
    const int fundo = kAltura - kAlturaProgresso - 2;
    Lmens1->setGeometry(81, 56, direita - 81, fundo - 56);
}

void TfrmAguardeVista::cancela() {
    if (!cancela_) return;
    const auto acao = std::move(cancela_);
    cancela_ = nullptr;
    btnCancelar->setEnabled(false);
    Lmens1->setText(QStringLiteral("Cancelando..."));
    acao();
}

void TfrmAguardeVista::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) cancela();
    evento->accept();
}
void TfrmAguardeVista::keyReleaseEvent(QKeyEvent* evento) { evento->accept(); }

void TfrmAguardeVista::restauraCursor() {
    if (!cursorDefinido_) return;
    QApplication::restoreOverrideCursor();
    cursorDefinido_ = false;
}

}  // namespace edumetra::ui
