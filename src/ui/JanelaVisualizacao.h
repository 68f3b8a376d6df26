#pragma once
// The preview window of the reports: pages shown continuously with their thumbnails at the
// side (one per row), page navigation (first, previous, next, last and the page number box;
// Home, End, PgUp, PgDn, Ctrl+Home, Ctrl+End), zoom, printing on the system's printers and
// saving as PDF. Opens maximized at page 1, modal to the application. A printed value can
// answer a double-click (AcaoValor): the cursor becomes a pointing hand over those that do.

#include <vector>

#include <QDialog>
#include <QPrinter>

#include "platform/report/Document.h"
#include "reports/SaidaRelatorio.h"

class QAction;
class QGraphicsItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolBar;
class QPrintPreviewWidget;

namespace edumetra::ui {

using reports::AcaoValor;

class JanelaVisualizacao : public QDialog {
public:
    JanelaVisualizacao(const report::Document& documento, const QString& titulo, QWidget* pai = nullptr);

    int paginaAtual() const;
    int totalPaginas() const;
    // Shows page n (1-based, limited to the document's pages).
    void irParaPagina(int pagina);

    // The folder "Salvar como PDF..." starts in: the user's documents folder.
    static QString pastaInicialPdf();
    // Writes the PDF to the path (".pdf" added when missing) and answers the path written;
    // errors leave by exceptions.
    QString gravaPdf(QString caminho) const;

    QAction* acaoPrimeira = nullptr;
    QAction* acaoAnterior = nullptr;
    QAction* acaoProxima = nullptr;
    QAction* acaoUltima = nullptr;
    QLineEdit* caixaPagina = nullptr;
    QListWidget* miniaturas() const { return miniaturas_; }

    void defineAcaoValor(AcaoValor acao) { acaoValor_ = std::move(acao); }
    // The widget the pages are drawn on (mouse events go there).
    QWidget* areaPaginas() const;
    // The printed value under a point of areaPaginas(); nullptr when none.
    const report::DrawItem* valorEm(QPoint ponto) const;
    // Where a point of page `pagina` (from 1; millimetres from the paper's corner) is shown in
    // areaPaginas(), as it is scrolled and zoomed now.
    QPoint pontoDaPagina(int pagina, QPointF mm) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    QToolBar* montaBarra();
    void montaNavegacao(QToolBar* barra);
    void montaAtalhos();
    void montaMiniaturas();
    void atualizaNavegacao();
    void mostraPrimeira();
    void imprimeNaImpressora();
    void salvaPdf();
    QGraphicsView* vista() const;
    // The pages' items of the preview's scene, from the first page to the last.
    std::vector<QGraphicsItem*> itensPaginas() const;
    const report::DrawItem* valorDetalhavelEm(QPoint ponto) const;

    const report::Document& documento_;
    QString titulo_;
    QPrinter impressoraVisualizacao_;
    QPrintPreviewWidget* visualizacao_ = nullptr;
    QListWidget* miniaturas_ = nullptr;
    QLabel* rotuloTotal_ = nullptr;
    QWidget* areaPaginas_ = nullptr;  // the preview's view of the pages
    bool naPrimeiraAteNavegar_ = true;  // page 1 until the user goes elsewhere
    AcaoValor acaoValor_;
};

// The output device "Screen": lays the report out and shows it in the preview window until
// the user closes it.
class SaidaVisualizacao : public reports::SaidaRelatorio {
public:
    void imprime(report::Report& relatorio, const std::string& titulo) override;
    void defineAcaoValor(AcaoValor acao) override { acaoValor_ = std::move(acao); }

private:
    AcaoValor acaoValor_;
};

}  // namespace edumetra::ui
