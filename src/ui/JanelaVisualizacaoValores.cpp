// The preview's printed values under the mouse: which page and point of the document a point
// of the pages' view shows, and what a double-click on a value does.

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPrintPreviewWidget>

#include "platform/report/Geometry.h"
#include "ui/JanelaVisualizacao.h"

namespace edumetra::ui {

QGraphicsView* JanelaVisualizacao::vista() const {
    return visualizacao_->findChild<QGraphicsView*>();
}

QWidget* JanelaVisualizacao::areaPaginas() const { return areaPaginas_; }

// The preview lays its pages one under another, each an item whose own coordinates are the
// paper's, in the preview printer's pixels.
std::vector<QGraphicsItem*> JanelaVisualizacao::itensPaginas() const {
    QGraphicsView* v = vista();
    if (!v || !v->scene()) return {};
    std::vector<QGraphicsItem*> paginas;
    for (QGraphicsItem* item : v->scene()->items())
        if (!item->parentItem()) paginas.push_back(item);
    std::sort(paginas.begin(), paginas.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->scenePos().y() < b->scenePos().y();
    });
    return paginas;
}

const report::DrawItem* JanelaVisualizacao::valorEm(QPoint ponto) const {
    QGraphicsView* v = vista();
    if (!v) return nullptr;
    const QPointF naCena = v->mapToScene(ponto);
    const std::vector<QGraphicsItem*> paginas = itensPaginas();
    const double mmPorPixel = report::kMmPerInch / impressoraVisualizacao_.resolution();
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        const QPointF local = paginas[i]->mapFromScene(naCena);
        const report::DrawItem* item =
            report::valueAt(documento_, static_cast<int>(i), local * mmPorPixel);
        if (item) return item;
    }
    return nullptr;
}

QPoint JanelaVisualizacao::pontoDaPagina(int pagina, QPointF mm) const {
    QGraphicsView* v = vista();
    const std::vector<QGraphicsItem*> paginas = itensPaginas();
    if (!v || pagina < 1 || pagina > static_cast<int>(paginas.size())) return {};
    const double pixelPorMm = impressoraVisualizacao_.resolution() / report::kMmPerInch;
    return v->mapFromScene(
        paginas[static_cast<std::size_t>(pagina - 1)]->mapToScene(mm * pixelPorMm));
}

const report::DrawItem* JanelaVisualizacao::valorDetalhavelEm(QPoint ponto) const {
    if (!acaoValor_) return nullptr;
    const report::DrawItem* item = valorEm(ponto);
    return item && acaoValor_.detalhavel(item->origin) ? item : nullptr;
}

bool JanelaVisualizacao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == areaPaginas_ && rodaComCtrl(evento)) return true;
    if (objeto != areaPaginas_ || !acaoValor_) return QDialog::eventFilter(objeto, evento);
    auto* area = static_cast<QWidget*>(objeto);
    if (evento->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->buttons() == Qt::NoButton) {
            const bool sobreValor = valorDetalhavelEm(mouse->position().toPoint()) != nullptr;
            area->setCursor(sobreValor ? Qt::PointingHandCursor : Qt::OpenHandCursor);
            area->setToolTip(sobreValor
                                 ? QStringLiteral("Clique duas vezes para ver de onde vem o valor")
                                 : QString());
        }
    } else if (evento->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton) {
            if (const report::DrawItem* item = valorDetalhavelEm(mouse->position().toPoint())) {
                acaoValor_.detalha(item->origin);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace edumetra::ui
