#include "reports/JanelaVisualizacao.h"

#include <exception>

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/report/Canvas.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/PainterCanvas.h"
#include "reports/GravaPdf.h"

namespace edumetra::reports {

namespace {

constexpr int kLarguraMiniatura = 140;  // pixels

// One page drawn on an image kLarguraMiniatura pixels wide.
QImage miniatura(const report::Document& documento, int pagina) {
    const double polegadas = documento.page.paperWidth / report::kMmPerInch;
    const double dpi = kLarguraMiniatura / polegadas;
    const int altura = static_cast<int>(documento.page.paperHeight / report::kMmPerInch * dpi);
    QImage imagem(kLarguraMiniatura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    imagem.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    imagem.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    report::PainterCanvas canvas(pintor, nullptr);
    report::drawPages(documento, canvas, pagina, pagina);
    pintor.end();
    return imagem;
}

}  // namespace

JanelaVisualizacao::JanelaVisualizacao(const report::Document& documento, const QString& titulo, QWidget* pai)
    : QDialog(pai), documento_(documento), titulo_(titulo), impressoraVisualizacao_(QPrinter::ScreenResolution) {
    setWindowTitle(titulo);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    report::configurePrinter(impressoraVisualizacao_, documento.page);

    visualizacao_ = new QPrintPreviewWidget(&impressoraVisualizacao_, this);
    visualizacao_->setViewMode(QPrintPreviewWidget::SinglePageView);  // pages one under another
    visualizacao_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(visualizacao_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* impressora) { report::renderTo(documento_, *impressora); });

    miniaturas_ = new QListWidget(this);
    montaMiniaturas();

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(miniaturas_);
    corpo->addWidget(visualizacao_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(montaBarra());
    layout->addLayout(corpo, 1);
    setWindowState(Qt::WindowMaximized);
}

QToolBar* JanelaVisualizacao::montaBarra() {
    auto* barra = new QToolBar(this);
    barra->addAction(QStringLiteral("Imprimir..."), this, [this] { imprimeNaImpressora(); });
    barra->addAction(QStringLiteral("Salvar como PDF..."), this, [this] { salvaPdf(); });
    barra->addSeparator();
    barra->addAction(QStringLiteral("Ampliar"), this, [this] { visualizacao_->zoomIn(); });
    barra->addAction(QStringLiteral("Reduzir"), this, [this] { visualizacao_->zoomOut(); });
    barra->addAction(QStringLiteral("Largura da página"), this, [this] { visualizacao_->fitToWidth(); });
    barra->addAction(QStringLiteral("Página inteira"), this, [this] { visualizacao_->fitInView(); });
    barra->addSeparator();
    barra->addAction(QStringLiteral("Fechar"), this, [this] { accept(); });
    return barra;
}

void JanelaVisualizacao::montaMiniaturas() {
    miniaturas_->setViewMode(QListView::IconMode);
    miniaturas_->setFlow(QListView::TopToBottom);
    miniaturas_->setMovement(QListView::Static);
    miniaturas_->setIconSize(QSize(kLarguraMiniatura, kLarguraMiniatura));
    miniaturas_->setFixedWidth(kLarguraMiniatura + 40);
    const int paginas = static_cast<int>(documento_.pages.size());
    for (int i = 0; i < paginas; ++i) {
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(miniatura(documento_, i))),
                                         QString::number(i + 1), miniaturas_);
        item->setTextAlignment(Qt::AlignHCenter);
    }
    connect(miniaturas_, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (linha >= 0) visualizacao_->setCurrentPage(linha + 1);
    });
}

void JanelaVisualizacao::imprimeNaImpressora() {
    QPrinter impressora(QPrinter::HighResolution);
    report::configurePrinter(impressora, documento_.page);
    impressora.setDocName(titulo_);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setMinMax(1, static_cast<int>(documento_.pages.size()));
    if (dialogo.exec() != QDialog::Accepted) return;
    try {
        report::renderTo(documento_, impressora);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, titulo_, QString::fromUtf8(e.what()));
    }
}

void JanelaVisualizacao::salvaPdf() {
    QString caminho = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"), titulo_ + ".pdf",
                                                   QStringLiteral("Arquivos PDF (*.pdf)"));
    if (caminho.isEmpty()) return;
    if (!caminho.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) caminho += QLatin1String(".pdf");
    report::PdfOptions opcoes;
    opcoes.title = titulo_;
    try {
        gravaPdf(documento_, caminho, opcoes);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, titulo_, QString::fromUtf8(e.what()));
    }
}

void SaidaVisualizacao::imprime(report::Report& relatorio, const std::string& titulo) {
    const report::Document documento = report::layoutReport(relatorio);
    JanelaVisualizacao janela(documento, QString::fromStdString(titulo), QApplication::activeWindow());
    janela.exec();
}

}  // namespace edumetra::reports
