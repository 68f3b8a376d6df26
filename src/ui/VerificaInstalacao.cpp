/*
 * Runs the installation check and shows what it found. abreVerificacao builds the check's input
 * from the session and the environment, runs the check to its end, and only then creates the
 * window from the finished result. The constructor turns that result into a verdict line and a
 * read-only report, and keeps no reference to it, so the window does not need the result to
 * outlive it.
 */
#include "ui/VerificaInstalacao.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BaseDados.h"
#include "diagnostics/Diagnostico.h"
#include "ui/TamanhoNaTela.h"

namespace edumetra::ui {

JanelaVerificaInstalacao::JanelaVerificaInstalacao(const diagnostics::Diagnostico& diagnostico,
                                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("JanelaVerificaInstalacao"));
    setWindowTitle(QStringLiteral("Verificar instalação"));
    auto* coluna = new QVBoxLayout(this);
    // One answer picks both the wording and the colour below, so the two cannot disagree.
    const bool impede = diagnostico.impedeImpressao();
    resultado = new QLabel(
        impede ? QStringLiteral("Há problemas que impedem a impressão dos Quadros: veja as "
                                "linhas PROBLEMA.")
               : QStringLiteral("Nada impede a impressão dos Quadros."),
        this);
    resultado->setStyleSheet(impede ? QStringLiteral("color: rgb(160, 0, 0); font-weight: bold;")
                                    : QStringLiteral("color: rgb(0, 110, 40); font-weight: bold;"));
    coluna->addWidget(resultado);
    relatorio = new QPlainTextEdit(QString::fromStdString(diagnostico.texto()), this);
    relatorio->setReadOnly(true);
    relatorio->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    relatorio->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    coluna->addWidget(relatorio, 1);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* copiar = botoes->addButton(QStringLiteral("&Copiar"), QDialogButtonBox::ActionRole);
    connect(copiar, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(relatorio->toPlainText()); });
    // Close has the reject role, so its click arrives as rejected, not accepted.
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    coluna->addWidget(botoes);
    ajustaATela(*this, QSize(860, 520));
}

JanelaVerificaInstalacao* abreVerificacao(QWidget* pai, core::Tdm& dm) {
    auto entrada = diagnostics::entradaDoProcesso(dm.sessao());
    entrada.ambiente = dm.ambiente();
    // Handed over as a function, not a list: the queue names are asked for when the check calls
    // it.
    entrada.impressoras = [] {  // the queues the print dialog offers
        std::vector<std::string> filas;
        for (const QString& fila : QPrinterInfo::availablePrinterNames())
            filas.push_back(fila.toStdString());
        return filas;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto diagnostico = diagnostics::VerificaInstalacao(entrada);
    QApplication::restoreOverrideCursor();
    auto* janela = new JanelaVerificaInstalacao(diagnostico, pai);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, unlike exec(), so the caller gets a window still on screen; the
    // pointer is good only until the window closes.
    janela->open();
    return janela;
}

}  // namespace edumetra::ui
