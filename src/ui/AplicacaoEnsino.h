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
// shows the error's message in a box with the caption "Atenção"; the exception translation
// installs its own with definirTratadorExcecao.
using TratadorExcecao = std::function<void(std::exception_ptr)>;
void definirTratadorExcecao(TratadorExcecao tratador);  // empty restores the default
void trataExcecao(std::exception_ptr erro);

class AplicacaoEnsino : public QApplication {
public:
    AplicacaoEnsino(int& argc, char** argv);
    // Delivers the event; an error thrown by its handler goes to trataExcecao and the
    // program carries on.
    bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace edumetra::ui
