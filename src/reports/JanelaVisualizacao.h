#pragma once
// The preview window of the reports: pages shown continuously with their thumbnails at the
// side, zoom, printing on the system's printers and saving as PDF. Maximized and modal
// to the application.

#include <QDialog>
#include <QPrinter>

#include "platform/report/Document.h"
#include "reports/SaidaRelatorio.h"

class QListWidget;
class QToolBar;
class QPrintPreviewWidget;

namespace edumetra::reports {

class JanelaVisualizacao : public QDialog {
public:
    JanelaVisualizacao(const report::Document& documento, const QString& titulo, QWidget* pai = nullptr);

private:
    QToolBar* montaBarra();
    void montaMiniaturas();
    void imprimeNaImpressora();
    void salvaPdf();

    const report::Document& documento_;
    QString titulo_;
    QPrinter impressoraVisualizacao_;
    QPrintPreviewWidget* visualizacao_ = nullptr;
    QListWidget* miniaturas_ = nullptr;
};

// The output device "Screen": lays the report out and shows it in the preview window until
// the user closes it.
class SaidaVisualizacao : public SaidaRelatorio {
public:
    void imprime(report::Report& relatorio, const std::string& titulo) override;
};

}  // namespace edumetra::reports
