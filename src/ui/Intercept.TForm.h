#pragma once
// What every form of the program does once it is shown, without each form having to ask:
// an event filter on the application that sees each window (and each child window of the
// main window's work area) appear and sends its page view, named by the form's class.

#include <string>

#include <QObject>

class QWidget;

namespace edumetra::ui {

// The class name of one of the program's forms ("TFrmPrincipalEnsino"), or empty for a
// window that is not the program's own (Qt's message boxes, sub-window frames).
std::string NomeClasseFormulario(const QWidget& janela);

class InterceptaFormularios : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// Installs the filter on the application (the connectivity test follows once reporting is
// on and the first form is reported).
void InstalaInterceptacaoFormularios(QObject& aplicacao);

}  // namespace edumetra::ui
