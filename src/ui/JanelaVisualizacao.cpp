/*
 * Builds the preview window around Qt's QPrintPreviewWidget, which asks for the pages through
 * paintRequested, and prints or saves the same laid-out document. Buttons, page keys, thumbnails
 * and the page box lead to irParaPagina, which limits the number, moves the preview and calls
 * atualizaNavegacao to bring the controls in line. The window keeps a reference to the document,
 * so the document must outlive it; SaidaVisualizacao::imprime ensures this by holding it on the
 * stack while the dialog runs. Until the user moves or zooms, naPrimeiraAteNavegar_ makes show and
 * resize return to page 1.
 */
#include "ui/JanelaVisualizacao.h"

#include <algorithm>
#include <exception>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "errors/MensagemLinha.h"
#include "platform/report/Canvas.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/PainterCanvas.h"
#include "platform/report/Printer.h"
#include "reports/GravaPdf.h"

namespace edumetra::ui {

namespace {

constexpr int kLarguraMiniatura = 140;  // pixels

// One page drawn on an image kLarguraMiniatura pixels wide.
QImage miniatura(const report::Document& documento, int pagina) {
    // The setup is asked for page by page (pagina counts from 0 here), so the height follows that
    // page's own paper. A sheet of 210 x 297 mm is 8.27 inches wide, which gives about 16.9 dpi
    // and a height of about 198 pixels.
    const report::PageSetup& papel = report::pageSetupOf(documento, pagina);
    const double polegadas = papel.paperWidth / report::kMmPerInch;
    const double dpi = kLarguraMiniatura / polegadas;
    const int altura = static_cast<int>(papel.paperHeight / report::kMmPerInch * dpi);
    QImage imagem(kLarguraMiniatura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    // The resolution is set before the painter opens, so that sizes worked out from the device's
    // dpi, such as fonts in points, shrink with the page.
    imagem.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    imagem.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    report::PainterCanvas canvas(pintor, nullptr);
    report::drawPages(documento, canvas, pagina, pagina);
    // Ends the painting before the image is returned; the painter's own destructor would run only
    // after the return value is made.
    pintor.end();
    return imagem;
}

// A name a file system accepts, from the report's title.
QString nomeDeArquivo(QString titulo) {
    // Each forbidden character becomes a hyphen, so "A/B: C" gives "A-B- C" and the name cannot be
    // split into folders.
    static const QString proibidos = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : titulo)
        if (proibidos.contains(c)) c = QLatin1Char('-');
    // A title that is empty or only blanks falls back to a fixed name, so the suggested file is
    // never just ".pdf".
    return titulo.trimmed().isEmpty() ? QStringLiteral("Relatorio") : titulo.trimmed();
}

}  // namespace

// The order of construction matters: the preview and the thumbnail list must exist before the
// bars, because montaNavegacao ends by reading the current page and selecting its thumbnail.
JanelaVisualizacao::JanelaVisualizacao(const report::Document& documento, const QString& titulo,
                                       QWidget* pai)
    : QDialog(pai),
      documento_(documento),
      titulo_(titulo),
      impressoraVisualizacao_(QPrinter::ScreenResolution) {
    setWindowTitle(titulo);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The paper is set before the preview widget receives the printer, so that its first layout
    // already has the document's page size.
    report::configurePrinter(impressoraVisualizacao_, documento.page);

    visualizacao_ = new QPrintPreviewWidget(&impressoraVisualizacao_, this);
    visualizacao_->setViewMode(QPrintPreviewWidget::SinglePageView);  // pages one under another
    visualizacao_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // Runs whenever the preview lays its pages out again; the document is drawn anew each time and
    // is not changed by it.
    connect(visualizacao_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* impressora) { report::renderTo(documento_, *impressora); });
    // Keeps the page box, the buttons and the thumbnails in step with changes that did not start
    // in irParaPagina.
    connect(visualizacao_, &QPrintPreviewWidget::previewChanged, this,
            [this] { atualizaNavegacao(); });
    if (QGraphicsView* v = vista()) {
        areaPaginas_ = v->viewport();
        // Without tracking, mouse moves arrive only while a button is held, and the cursor could
        // not react to the value under it. The filter goes on the viewport because that is the
        // widget that receives the mouse.
        areaPaginas_->setMouseTracking(true);
        areaPaginas_->installEventFilter(this);
    }

    miniaturas_ = new QListWidget(this);
    montaMiniaturas();

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(miniaturas_);
    corpo->addWidget(visualizacao_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // montaBarra comes first of the three: it creates barra_, the bar that the public
    // acrescentaAcao adds to.
    layout->addWidget(montaBarra());
    layout->addWidget(montaBarraPaginas());
    layout->addWidget(montaBusca());
    layout->addLayout(corpo, 1);
    montaAtalhos();
    setWindowState(Qt::WindowMaximized);
}

// Two rows, so that every button stays on screen also on a small or scaled display: the
// document's actions, then the pages' navigation and zoom.
QToolBar* JanelaVisualizacao::montaBarra() {
    // Must be assigned before the first acrescentaAcao below, since that overload writes to barra_
    // without checking it.
    barra_ = new QToolBar(this);
    acaoImprimir = acrescentaAcao(QStringLiteral("Imprimir..."), QKeySequence::Print,
                                  [this] { imprimeNaImpressora(); });
    acaoSalvarPdf = acrescentaAcao(QStringLiteral("Salvar como PDF..."), QKeySequence::Save,
                                   [this] { salvaPdf(); });
    acaoLocalizar =
        acrescentaAcao(QStringLiteral("Localizar..."), QKeySequence::Find, [this] { abreBusca(); });
    // Esc is the dialog's own key (it closes the find bar first when that has the focus).
    acaoFechar = acrescentaAcao(QStringLiteral("Fechar"), QKeySequence(), [this] { accept(); });
    acaoFechar->setToolTip(QStringLiteral("Fechar (Esc)"));
    // Actions that a caller adds after construction land to the right of this separator.
    barra_->addSeparator();
    return barra_;
}

QToolBar* JanelaVisualizacao::montaBarraPaginas() {
    auto* barra = new QToolBar(this);
    montaNavegacao(barra);
    barra->addSeparator();
    montaZoom(barra);
    return barra;
}

QAction* JanelaVisualizacao::acrescentaAcao(const QString& texto, const QKeySequence& tecla,
                                            std::function<void()> faz) {
    return acrescentaAcao(barra_, texto, tecla, std::move(faz));
}

// The window is the context of the connection, so the action stops calling faz once the window is
// gone. The key works wherever the focus is in the window, and an empty key leaves the tooltip to
// Qt or to the caller, as "Fechar" does.
QAction* JanelaVisualizacao::acrescentaAcao(QToolBar* barra, const QString& texto,
                                            const QKeySequence& tecla, std::function<void()> faz) {
    QAction* acao = barra->addAction(texto, this, std::move(faz));
    acao->setShortcut(tecla);
    acao->setShortcutContext(Qt::WindowShortcut);
    if (!tecla.isEmpty())
        acao->setToolTip(
            QStringLiteral("%1 (%2)").arg(texto, tecla.toString(QKeySequence::NativeText)));
    // A tool bar's buttons do not take the focus by themselves; this is what lets Tab reach them.
    if (QWidget* botao = barra->widgetForAction(acao)) botao->setFocusPolicy(Qt::StrongFocus);
    return acao;
}

// These four actions carry an icon and no key of their own; montaAtalhos binds the keys
// separately, because some of them share a target.
void JanelaVisualizacao::montaNavegacao(QToolBar* barra) {
    QStyle* estilo = style();
    acaoPrimeira =
        barra->addAction(estilo->standardIcon(QStyle::SP_MediaSkipBackward),
                         QStringLiteral("Primeira página"), this, [this] { irParaPagina(1); });
    acaoAnterior = barra->addAction(estilo->standardIcon(QStyle::SP_MediaSeekBackward),
                                    QStringLiteral("Página anterior"), this,
                                    [this] { irParaPagina(paginaAtual() - 1); });
    caixaPagina = new QLineEdit(barra);
    caixaPagina->setObjectName(QStringLiteral("caixaPagina"));
    // The upper limit is at least 1, which keeps the range valid for a document without pages.
    // QLineEdit does not emit returnPressed while the validator rejects the text, so Enter on an
    // empty box or on 0 does nothing.
    caixaPagina->setValidator(new QIntValidator(1, std::max(totalPaginas(), 1), caixaPagina));
    caixaPagina->setAlignment(Qt::AlignRight);
    caixaPagina->setFixedWidth(
        caixaPagina->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    caixaPagina->setToolTip(QStringLiteral("Página: digite o número e tecle Enter"));
    connect(caixaPagina, &QLineEdit::returnPressed, this, [this] {
        irParaPagina(caixaPagina->text().toInt());
        visualizacao_->setFocus();  // the page keys work again
    });
    barra->addWidget(caixaPagina);
    rotuloTotal_ = new QLabel(QStringLiteral(" de %1 ").arg(totalPaginas()), barra);
    barra->addWidget(rotuloTotal_);
    acaoProxima = barra->addAction(estilo->standardIcon(QStyle::SP_MediaSeekForward),
                                   QStringLiteral("Próxima página"), this,
                                   [this] { irParaPagina(paginaAtual() + 1); });
    acaoUltima = barra->addAction(estilo->standardIcon(QStyle::SP_MediaSkipForward),
                                  QStringLiteral("Última página"), this,
                                  [this] { irParaPagina(totalPaginas()); });
    for (QAction* acao : {acaoPrimeira, acaoAnterior, acaoProxima, acaoUltima})
        if (QWidget* botao = barra->widgetForAction(acao)) botao->setFocusPolicy(Qt::StrongFocus);
    // Comes last because atualizaNavegacao takes a non-null caixaPagina as the sign that the four
    // actions exist too.
    atualizaNavegacao();
}

void JanelaVisualizacao::montaAtalhos() {
    struct Atalho {
        QKeySequence tecla;
        // A function and not a number, because the target of PgUp and PgDn depends on the page
        // shown when the key is pressed.
        std::function<int()> pagina;
    };
    const Atalho atalhos[] = {
        {QKeySequence(Qt::Key_Home), [] { return 1; }},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), [] { return 1; }},
        {QKeySequence(Qt::Key_End), [this] { return totalPaginas(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_End), [this] { return totalPaginas(); }},
        {QKeySequence(Qt::Key_PageUp), [this] { return paginaAtual() - 1; }},
        {QKeySequence(Qt::Key_PageDown), [this] { return paginaAtual() + 1; }},
    };
    for (const Atalho& a : atalhos) {
        auto* atalho = new QShortcut(a.tecla, this);
        atalho->setContext(Qt::WindowShortcut);
        // The function is copied into the lambda, since the atalhos array is gone when this method
        // returns. PgUp on page 1 asks for page 0, which irParaPagina limits to 1.
        connect(atalho, &QShortcut::activated, this,
                [this, pagina = a.pagina] { irParaPagina(pagina()); });
    }
}

// Draws all pages at once while the window is being built, so the time to open grows with the
// length of the document. Row i stands for page i + 1.
void JanelaVisualizacao::montaMiniaturas() {
    const int paginas = totalPaginas();
    // Serves as the icon size when the document has no pages.
    QSize tamanho(kLarguraMiniatura, kLarguraMiniatura);
    miniaturas_->setViewMode(QListView::IconMode);
    miniaturas_->setFlow(QListView::TopToBottom);
    miniaturas_->setWrapping(false);  // one thumbnail per row
    miniaturas_->setMovement(QListView::Static);
    miniaturas_->setSpacing(6);
    for (int i = 0; i < paginas; ++i) {
        const QImage imagem = miniatura(documento_, i);
        tamanho = imagem.size();
        // Passing the list as parent both appends the item and gives the list its ownership.
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(imagem)), QString::number(i + 1),
                                         miniaturas_);
        item->setTextAlignment(Qt::AlignHCenter);
    }
    miniaturas_->setIconSize(tamanho);
    // Leaves room for the vertical scroll bar beside the image: 140 + 2 * 6 + 8 = 160 pixels, plus
    // the frame and the bar itself. The horizontal bar can then stay off.
    miniaturas_->setFixedWidth(tamanho.width() + 2 * miniaturas_->spacing() +
                               2 * miniaturas_->frameWidth() +
                               miniaturas_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    miniaturas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row of -1 means no selection. Comparing with the current page stops a selection that
    // merely follows the preview from navigating again.
    connect(miniaturas_, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (linha >= 0 && linha + 1 != paginaAtual()) irParaPagina(linha + 1);
    });
}

// The preview's view starts centred on the document (its middle page) and re-fits on every
// resize; until the user moves, the window keeps showing page 1.
void JanelaVisualizacao::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    visualizacao_->updatePreview();  // lays the pages out now, so that page 1 can be shown
    if (naPrimeiraAteNavegar_) mostraPrimeira();
    // A second pass once the pending events are handled, as the preview may re-fit and scroll
    // after this one. The flag is tested again because the user may have moved in between.
    QTimer::singleShot(0, this, [this] {
        if (naPrimeiraAteNavegar_) mostraPrimeira();
    });
}

void JanelaVisualizacao::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // Deferred so that the preview has handled its own resize; read now, the factor could still be
    // the old one.
    QTimer::singleShot(0, this, [this] { atualizaZoom(); });  // fitted zooms change with the size
    if (naPrimeiraAteNavegar_)
        QTimer::singleShot(0, this, [this] {
            if (naPrimeiraAteNavegar_) mostraPrimeira();
        });
}

// Leaves naPrimeiraAteNavegar_ untouched, so show and resize can call it repeatedly without
// counting as a move by the user.
void JanelaVisualizacao::mostraPrimeira() {
    if (auto* vista = visualizacao_->findChild<QGraphicsView*>()) {
        // Scrolling to the minimum brings up the top edge of the page, whatever page the widget
        // holds as current.
        QScrollBar* barra = vista->verticalScrollBar();
        barra->setValue(barra->minimum());
    }
    visualizacao_->setCurrentPage(1);
    atualizaNavegacao();
}

// Counts the pages of the layout, not those of the preview, so it is valid before the preview has
// drawn anything.
int JanelaVisualizacao::totalPaginas() const { return static_cast<int>(documento_.pages.size()); }

int JanelaVisualizacao::paginaAtual() const {
    const int pagina = visualizacao_->currentPage();
    // The preview can answer 0 while it has no pages laid out; callers get 1 then and can count on
    // a number from 1.
    return pagina >= 1 ? pagina : 1;
}

void JanelaVisualizacao::irParaPagina(int pagina) {
    // std::clamp needs its lower limit not above the upper one, which 1 and 0 would break.
    if (totalPaginas() == 0) return;
    // Cleared before moving; otherwise a resize still waiting in the event queue would take the
    // window back to page 1.
    naPrimeiraAteNavegar_ = false;
    // With 12 pages, a request for 13 shows 12 and a request for 0 shows 1, so callers may add or
    // subtract without checking.
    pagina = std::clamp(pagina, 1, totalPaginas());
    if (pagina == 1) {
        mostraPrimeira();
        return;
    }
    visualizacao_->setCurrentPage(pagina);
    atualizaNavegacao();
}

void JanelaVisualizacao::atualizaNavegacao() {
    // The preview can signal a change before montaNavegacao has run.
    if (!caixaPagina) return;
    const int pagina = paginaAtual();
    const int total = totalPaginas();
    // A number being typed is not overwritten. An empty document shows 0, and since paginaAtual is
    // then 1 and the total 0, all four buttons below are disabled.
    if (!caixaPagina->hasFocus()) caixaPagina->setText(QString::number(total ? pagina : 0));
    acaoPrimeira->setEnabled(pagina > 1);
    acaoAnterior->setEnabled(pagina > 1);
    acaoProxima->setEnabled(pagina < total);
    acaoUltima->setEnabled(pagina < total);
    if (miniaturas_ && miniaturas_->currentRow() != pagina - 1) {
        // The highlight follows the page silently, so that this step does not come back as a
        // choice made in the list.
        const QSignalBlocker bloqueio(miniaturas_);
        miniaturas_->setCurrentRow(pagina - 1);
    }
}

void JanelaVisualizacao::imprimeNaImpressora() {
    // A printer of its own, at high resolution; the preview's printer works at screen resolution
    // and must keep its settings. It is configured before the dialog, which then opens with the
    // document's paper.
    QPrinter impressora(QPrinter::HighResolution);
    report::configurePrinter(impressora, documento_.page);
    impressora.setDocName(titulo_);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setMinMax(1, static_cast<int>(documento_.pages.size()));
    if (dialogo.exec() != QDialog::Accepted) return;
    // Exceptions are turned into a message here because Qt does not support letting them pass
    // through its event loop.
    try {
        report::renderTo(documento_, impressora);
    } catch (...) {
        QMessageBox::warning(
            this, titulo_,
            QString::fromStdString(errors::MensagemDeUmaLinha(std::current_exception())));
    }
}

QString JanelaVisualizacao::nomeSugeridoPdf() const {
    return nomeDeArquivo(nomeSugerido_.isEmpty() ? titulo_ : nomeSugerido_);
}

QString JanelaVisualizacao::pastaInicialPdf() {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documentos.isEmpty() ? QDir::homePath() : documentos;
}

// Takes the path by value because it may extend it: "a.PDF" stays as it is, "a.v2" becomes
// "a.v2.pdf". The PDF's title is the window's title, even when another file name was suggested.
QString JanelaVisualizacao::gravaPdf(QString caminho) const {
    if (!caminho.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        caminho += QLatin1String(".pdf");
    report::PdfOptions opcoes;
    opcoes.title = titulo_;
    reports::gravaPdf(documento_, caminho, opcoes);
    return caminho;
}

void JanelaVisualizacao::salvaPdf() {
    const QString sugestao =
        QDir(pastaInicialPdf()).filePath(nomeSugeridoPdf() + QStringLiteral(".pdf"));
    const QString escolhido = QFileDialog::getSaveFileName(
        this, QStringLiteral("Salvar como PDF"), sugestao, QStringLiteral("Arquivos PDF (*.pdf)"));
    // An empty answer means the user cancelled.
    if (escolhido.isEmpty()) return;
    try {
        // The message shows the path returned by gravaPdf, which can differ from the chosen one by
        // the added extension.
        const QString gravado = gravaPdf(escolhido);
        QMessageBox::information(
            this, QStringLiteral("Salvar como PDF"),
            QStringLiteral("Relatório salvo em:\n%1").arg(QDir::toNativeSeparators(gravado)));
    } catch (...) {
        QMessageBox::warning(
            this, titulo_,
            QString::fromStdString(errors::MensagemDeUmaLinha(std::current_exception())));
    }
}

void SaidaVisualizacao::imprime(report::Report& relatorio, const std::string& titulo) {
    // This local must live until exec returns, as the window refers to it without copying. An
    // exception from the layout leaves before any window opens.
    const report::Document documento = report::layoutReport(relatorio);
    JanelaVisualizacao janela(documento, QString::fromStdString(titulo),
                              QApplication::activeWindow());
    janela.defineAcaoValor(acaoValor_);
    janela.defineNomeSugerido(QString::fromStdString(nomeSugerido_));
    janela.exec();
}

}  // namespace edumetra::ui
