// The preview's zoom (buttons, keys, Ctrl+wheel and the percentage) and its find bar.

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QPrintPreviewWidget>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/report/Geometry.h"
#include "ui/JanelaVisualizacao.h"

namespace edumetra::ui {

// Each action goes through zoom(), which ends the return to page 1 and refreshes the percentage.
// The label is created between the buttons, so it sits after "Reduzir".
void JanelaVisualizacao::montaZoom(QToolBar* barra) {
    acaoAmpliar = acrescentaAcao(barra, QStringLiteral("Ampliar"), QKeySequence::ZoomIn,
                                 [this] { zoom([this] { visualizacao_->zoomIn(); }); });
    // Replaces the single key set by acrescentaAcao. Ctrl+= is added because on many keyboards the
    // plus sign shares that key and would need Shift.
    acaoAmpliar->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    acaoReduzir = acrescentaAcao(barra, QStringLiteral("Reduzir"), QKeySequence::ZoomOut,
                                 [this] { zoom([this] { visualizacao_->zoomOut(); }); });
    rotuloZoom_ = new QLabel(barra);
    rotuloZoom_->setObjectName(QStringLiteral("rotuloZoom"));
    rotuloZoom_->setToolTip(QStringLiteral("Zoom: tamanho real do papel = 100 %"));
    barra->addWidget(rotuloZoom_);
    acaoPaginaInteira =
        acrescentaAcao(barra, QStringLiteral("Página inteira"), QKeySequence(Qt::CTRL | Qt::Key_0),
                       [this] { zoom([this] { visualizacao_->fitInView(); }); });
    acaoTamanhoReal =
        acrescentaAcao(barra, QStringLiteral("Tamanho real"), QKeySequence(Qt::CTRL | Qt::Key_1),
                       [this] { zoom([this] { visualizacao_->setZoomFactor(1.0); }); });
    acaoLarguraPagina = acrescentaAcao(barra, QStringLiteral("Largura da página"),
                                       QKeySequence(Qt::CTRL | Qt::Key_2),
                                       [this] { zoom([this] { visualizacao_->fitToWidth(); }); });
    atualizaZoom();
}

void JanelaVisualizacao::zoom(const std::function<void()>& muda) {
    naPrimeiraAteNavegar_ = false;  // a zoom the user chose is kept
    // Has to run before the label is refreshed, which reads the factor back from the preview.
    muda();
    atualizaZoom();
}

int JanelaVisualizacao::zoomPercentual() const { return qRound(visualizacao_->zoomFactor() * 100); }

void JanelaVisualizacao::atualizaZoom() {
    // The label is missing until montaZoom creates it. Only %1 is replaced, so a factor of 0.756
    // reads "76 %".
    if (rotuloZoom_) rotuloZoom_->setText(QStringLiteral(" %1 % ").arg(zoomPercentual()));
}

// Ctrl and the wheel zoom the pages instead of scrolling them.
bool JanelaVisualizacao::rodaComCtrl(QEvent* evento) {
    if (evento->type() != QEvent::Wheel) return false;
    const auto* roda = static_cast<QWheelEvent*>(evento);
    // A purely horizontal turn has no vertical delta and is not a zoom; false tells the caller
    // that the event was not used.
    if (!(roda->modifiers() & Qt::ControlModifier) || roda->angleDelta().y() == 0) return false;
    // Only the sign counts: one event is one zoom step, whether its delta is 120 or 240.
    if (roda->angleDelta().y() > 0)
        zoom([this] { visualizacao_->zoomIn(); });
    else
        zoom([this] { visualizacao_->zoomOut(); });
    return true;
}

QWidget* JanelaVisualizacao::montaBusca() {
    barraBusca_ = new QWidget(this);
    barraBusca_->setObjectName(QStringLiteral("barraBusca"));
    auto* linha = new QHBoxLayout(barraBusca_);
    linha->setContentsMargins(6, 2, 6, 2);
    linha->addWidget(new QLabel(QStringLiteral("Localizar:"), barraBusca_));
    caixaBusca = new QLineEdit(barraBusca_);
    caixaBusca->setObjectName(QStringLiteral("caixaBusca"));
    caixaBusca->setClearButtonEnabled(true);
    caixaBusca->setPlaceholderText(QStringLiteral("texto a localizar nas páginas"));
    linha->addWidget(caixaBusca, 1);
    // Makes a button and a key for the same step. The shortcut belongs to the window and not to
    // the bar, so F3 goes on working while the bar is hidden.
    const auto botao = [&](const QString& texto, const QKeySequence& tecla, int passo) {
        auto* b = new QToolButton(barraBusca_);
        b->setText(texto);
        b->setToolTip(
            QStringLiteral("%1 (%2)").arg(texto, tecla.toString(QKeySequence::NativeText)));
        b->setFocusPolicy(Qt::StrongFocus);
        connect(b, &QToolButton::clicked, this, [this, passo] { mostraOcorrencia(passo); });
        auto* atalho = new QShortcut(tecla, this);
        connect(atalho, &QShortcut::activated, this, [this, passo] { mostraOcorrencia(passo); });
        linha->addWidget(b);
    };
    botao(QStringLiteral("Anterior"), QKeySequence::FindPrevious, -1);
    botao(QStringLiteral("Próxima"), QKeySequence::FindNext, 1);
    rotuloBusca_ = new QLabel(barraBusca_);
    linha->addWidget(rotuloBusca_);
    // Searches again on each change of the text, so the first match appears while the user types.
    connect(caixaBusca, &QLineEdit::textChanged, this,
            [this](const QString& texto) { localiza(texto); });
    connect(caixaBusca, &QLineEdit::returnPressed, this, [this] {
        mostraOcorrencia(QApplication::keyboardModifiers() & Qt::ShiftModifier ? -1 : 1);
    });
    // Esc in the find bar closes the bar, not the window.
    auto* fecha = new QShortcut(QKeySequence(Qt::Key_Escape), barraBusca_);
    // Limits this Esc to the bar and its children; with the focus elsewhere the key reaches the
    // dialog and closes it. Hiding the bar keeps the text and the occurrences.
    fecha->setContext(Qt::WidgetWithChildrenShortcut);
    connect(fecha, &QShortcut::activated, this, [this] {
        barraBusca_->hide();
        visualizacao_->setFocus();
    });
    // A new layout of the pages deletes the outline with its page.
    connect(visualizacao_, &QPrintPreviewWidget::previewChanged, this, [this] {
        // Must be cleared before marcaAtual, whose first step deletes marca_; an outline already
        // gone with its page would be deleted twice.
        marca_ = nullptr;
        marcaAtual();
    });
    barraBusca_->hide();
    return barraBusca_;
}

void JanelaVisualizacao::abreBusca() {
    barraBusca_->show();
    caixaBusca->setFocus();
    // With the old text selected, typing replaces it.
    caixaBusca->selectAll();
}

void JanelaVisualizacao::localiza(const QString& texto) {
    ocorrencias_ = localizaNoDocumento(documento_, texto);
    // Also the loop's condition: the search for a starting point stops as soon as atual_ leaves
    // -1.
    atual_ = -1;
    // The first occurrence from the page shown on.
    const int pagina = paginaAtual();
    // With matches on pages 2, 5 and 9 and page 4 shown, this picks index 1, on page 5.
    for (std::size_t i = 0; i < ocorrencias_.size() && atual_ < 0; ++i)
        if (ocorrencias_[i].pagina >= pagina) atual_ = static_cast<int>(i);
    // Nothing from this page on, so it goes round to the first match: with page 10 shown, the one
    // on page 2.
    if (atual_ < 0 && !ocorrencias_.empty()) atual_ = 0;
    if (atual_ >= 0) irParaPagina(ocorrencias_[static_cast<std::size_t>(atual_)].pagina);
    // Called without a match too, to remove the previous outline and update the label.
    marcaAtual();
}

void JanelaVisualizacao::mostraOcorrencia(int passo) {
    // Also keeps the remainder below from dividing by zero.
    if (ocorrencias_.empty()) return;
    const int total = totalOcorrencias();
    // The total is added because the remainder of a negative number is negative in C++: with 3
    // matches, going back from index 0 gives -1 + 3 = 2, and going on from 2 gives 0.
    atual_ = ((atual_ + passo) % total + total) % total;
    irParaPagina(ocorrencias_[static_cast<std::size_t>(atual_)].pagina);
    marcaAtual();
}

// Outlines the occurrence shown on its page.
void JanelaVisualizacao::marcaAtual() {
    // Deleting the item also takes it off its page and the scene; on nullptr it does nothing.
    delete marca_;
    marca_ = nullptr;
    // Comes before the early returns, so the label is right even when nothing can be outlined.
    atualizaBusca();
    if (atual_ < 0 || atual_ >= totalOcorrencias()) return;
    const Ocorrencia& o = ocorrencias_[static_cast<std::size_t>(atual_)];
    const std::vector<QGraphicsItem*> paginas = itensPaginas();
    // The preview may not have laid this page out yet; the handler of previewChanged calls again
    // when it has.
    if (o.pagina > static_cast<int>(paginas.size())) return;
    // The boxes are in millimetres and the page items in the preview printer's pixels: at 96 dpi a
    // millimetre is about 3.78 pixels, so 20 mm becomes about 75.6. The zoom does not enter here,
    // as the view applies it.
    const double pixelPorMm = impressoraVisualizacao_.resolution() / report::kMmPerInch;
    const QRectF caixa(o.caixa.topLeft() * pixelPorMm, o.caixa.size() * pixelPorMm);
    // As a child of the page's item, the outline uses that page's coordinates and is deleted with
    // it. The box grows by 2 pixels on each side to clear the text.
    marca_ = new QGraphicsRectItem(caixa.adjusted(-2, -2, 2, 2),
                                   paginas[static_cast<std::size_t>(o.pagina - 1)]);
    marca_->setPen(QPen(QColor(230, 120, 0), 2));
    // Translucent, so that the text found stays readable under it.
    marca_->setBrush(QColor(255, 220, 0, 90));
}

void JanelaVisualizacao::atualizaBusca() {
    if (!rotuloBusca_) return;
    // A blank box shows no message at all, rather than saying that nothing was found.
    if (caixaBusca->text().trimmed().isEmpty())
        rotuloBusca_->clear();
    else if (ocorrencias_.empty())
        rotuloBusca_->setText(QStringLiteral("não encontrado"));
    else
        rotuloBusca_->setText(
            QStringLiteral("%1 de %2").arg(ocorrenciaAtual()).arg(totalOcorrencias()));
}

}  // namespace edumetra::ui
