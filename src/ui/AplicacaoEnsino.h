#pragma once
// The application object: title, and the one place where errors that no caller caught end
// up while the event loop runs.

#include <exception>
#include <functional>

#include <QApplication>
#include <QString>

namespace edumetra::ui {

// "Módulo Ensino (Plano de Contas Audesp)".
QString tituloAplicacao();

// What to do with an error that reached the event loop (or start-up) uncaught. The default
// shows the error's message in a box with the caption "Atenção"; the program installs the
// exception translation (Portuguese boxes, reconnection) with instalaTratadorAplicacao.
using TratadorExcecao = std::function<void(std::exception_ptr)>;
void definirTratadorExcecao(TratadorExcecao tratador);  // empty restores the default
void trataExcecao(const std::exception_ptr& erro);
// Makes the exception translation the handler (one handler object for the whole run).
void instalaTratadorAplicacao();

class AplicacaoEnsino : public QApplication {
public:
    // Arranges for the exception translation to be installed at the first resolution of the
    // configuration folder, and watches the forms being shown (page views).
    AplicacaoEnsino(int& argc, char** argv);
    // Releases the analytics client (waiting briefly for reports in flight).
    ~AplicacaoEnsino() override;
    // Delivers the event; an error thrown by its handler goes to trataExcecao and the
    // program carries on.
    bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace edumetra::ui
