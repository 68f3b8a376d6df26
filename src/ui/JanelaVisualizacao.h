#pragma once
// The preview window of the reports: pages shown continuously with their thumbnails at the
// side (one per row), page navigation (first, previous, next, last and the page number box;
// Home, End, PgUp, PgDn, Ctrl+Home, Ctrl+End), zoom with its percentage (Ctrl++, Ctrl+-,
// Ctrl+wheel; Ctrl+0 whole page, Ctrl+1 actual size, Ctrl+2 page width), finding a text
// (Ctrl+F, then Enter / F3 for the next and Shift+Enter / Shift+F3 for the previous, the one
// found outlined on its page), printing on the system's printers (Ctrl+P), saving as PDF
// (Ctrl+S) and closing (Esc). Every button is reached with Tab. Opens maximized at page 1,
// modal to the application. A printed value can answer a double-click (AcaoValor): the cursor
// becomes a pointing hand over those that do.

#include <functional>
#include <vector>

#include <QDialog>
#include <QPrinter>

#include "platform/report/Document.h"
#include "reports/SaidaRelatorio.h"
#include "ui/BuscaDocumento.h"

class QAction;
class QGraphicsItem;
class QGraphicsRectItem;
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
    JanelaVisualizacao(const report::Document& documento, const QString& titulo,
                       QWidget* pai = nullptr);

    int paginaAtual() const;
    int totalPaginas() const;
    // Shows page n (1-based, limited to the document's pages).
    void irParaPagina(int pagina);

    // The folder "Salvar como PDF..." starts in: the user's documents folder, else the home folder.
    static QString pastaInicialPdf();
    // The file name "Salvar como PDF..." suggests, without ".pdf" (the title until one is given).
    void defineNomeSugerido(const QString& nome) { nomeSugerido_ = nome; }
    QString nomeSugeridoPdf() const;
    // Adds a button with its key to the document's tool bar (reached with Tab like the others).
    QAction* acrescentaAcao(const QString& texto, const QKeySequence& tecla,
                            std::function<void()> faz);
    // Writes the PDF to the path (".pdf" added when missing) and answers the path written;
    // errors leave by exceptions.
    QString gravaPdf(QString caminho) const;

    QAction* acaoImprimir = nullptr;
    QAction* acaoSalvarPdf = nullptr;
    QAction* acaoLocalizar = nullptr;
    QAction* acaoAmpliar = nullptr;
    QAction* acaoReduzir = nullptr;
    QAction* acaoPaginaInteira = nullptr;
    QAction* acaoTamanhoReal = nullptr;
    QAction* acaoLarguraPagina = nullptr;
    QAction* acaoFechar = nullptr;
    QAction* acaoPrimeira = nullptr;
    QAction* acaoAnterior = nullptr;
    QAction* acaoProxima = nullptr;
    QAction* acaoUltima = nullptr;
    QLineEdit* caixaPagina = nullptr;
    QListWidget* miniaturas() const { return miniaturas_; }

    // The zoom as a percentage of the paper's real size, as the tool bar shows it.
    int zoomPercentual() const;

    // Finding a text: the box and bar that Ctrl+F opens, the occurrences of what it holds and
    // the one shown (from 1; 0 when none).
    QLineEdit* caixaBusca = nullptr;
    QWidget* barraBusca() const { return barraBusca_; }
    void localiza(const QString& texto);
    // Shows the next (passo 1) or previous (passo -1) occurrence, going round at the ends.
    void mostraOcorrencia(int passo);
    int ocorrenciaAtual() const { return atual_ + 1; }
    int totalOcorrencias() const { return static_cast<int>(ocorrencias_.size()); }
    // The outline of the occurrence shown, on its page; nullptr when none.
    const QGraphicsRectItem* marcaOcorrencia() const { return marca_; }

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
    QToolBar* montaBarraPaginas();
    QAction* acrescentaAcao(QToolBar* barra, const QString& texto, const QKeySequence& tecla,
                            std::function<void()> faz);
    void montaZoom(QToolBar* barra);
    QWidget* montaBusca();
    void montaNavegacao(QToolBar* barra);
    void montaAtalhos();
    void montaMiniaturas();
    void atualizaNavegacao();
    void mostraPrimeira();
    void imprimeNaImpressora();
    void salvaPdf();
    void abreBusca();
    void marcaAtual();
    void atualizaBusca();
    void atualizaZoom();
    void zoom(const std::function<void()>& muda);
    bool rodaComCtrl(QEvent* evento);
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
    QLabel* rotuloZoom_ = nullptr;
    QToolBar* barra_ = nullptr;
    QWidget* barraBusca_ = nullptr;
    QLabel* rotuloBusca_ = nullptr;
    std::vector<Ocorrencia> ocorrencias_;
    int atual_ = -1;
    QGraphicsRectItem* marca_ = nullptr;
    QString nomeSugerido_;
    QWidget* areaPaginas_ = nullptr;    // the preview's view of the pages
    bool naPrimeiraAteNavegar_ = true;  // page 1 until the user goes elsewhere
    AcaoValor acaoValor_;
};

// The output device "Screen": lays the report out and shows it in the preview window until
// the user closes it.
class SaidaVisualizacao : public reports::SaidaRelatorio {
public:
    void imprime(report::Report& relatorio, const std::string& titulo) override;
    void defineAcaoValor(AcaoValor acao) override { acaoValor_ = std::move(acao); }
    void defineNomeSugerido(const std::string& nome) override { nomeSugerido_ = nome; }

private:
    AcaoValor acaoValor_;
    std::string nomeSugerido_;
};

}  // namespace edumetra::ui
