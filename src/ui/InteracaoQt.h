#pragma once
// The desktop program's interaction: message boxes, the HTML message dialog, question boxes
// and the wait window.
//
// With the environment variable EDUMETRA_MENSAGENS_STDERR=1 nothing is shown: messages go to
// standard error and questions are answered "No", as on the command line (used by scripted
// runs and tests of the program, where a modal box would wait for a click forever).

#include <memory>
#include <string>

#include <QString>

class QMessageBox;

#include "core/Interacao.h"

namespace edumetra::ui {

class InteracaoQt : public core::Interacao {
public:
    InteracaoQt();

    core::Botao mensagem(const std::string& texto, core::TipoMensagem tipo, core::Botoes botoes,
                         const std::string& titulo = {}) override;
    bool pergunta(const std::string& titulo, const std::string& texto,
                  bool padraoSim = false) override;
    std::unique_ptr<core::JanelaEspera> mostraEspera() override;
    // The task runs on a worker thread; the wait window, modal to the application, shows the
    // task's lines and the windows keep painting until it ends.
    void executaEmEspera(const std::function<void(core::JanelaEspera&)>& tarefa) override;

    bool mensagensNoStderr() const { return console_ != nullptr; }

protected:
    // What actually shows a message; tests replace these to see the route taken.
    virtual core::Botao mostraHtml(const std::string& texto, core::TipoMensagem tipo,
                                   const QString& titulo);
    virtual core::Botao mostraCaixa(const std::string& texto, core::TipoMensagem tipo,
                                    core::Botoes botoes, const QString& titulo);
    virtual bool mostraPergunta(const QString& titulo, const QString& texto, bool padraoSim);

private:
    std::unique_ptr<core::InteracaoConsole> console_;
};

// The boxes InteracaoQt shows, built but not shown: the kind's icon, the caption (the kind's
// own when titulo is empty) and the buttons with Portuguese captions ("Sim", "Não", "OK",
// "Cancelar", ...); no buttons means OK. The question box has Yes and No, No preselected
// unless padraoSim.
std::unique_ptr<QMessageBox> caixaMensagem(const std::string& texto, core::TipoMensagem tipo,
                                           core::Botoes botoes, const QString& titulo = {});
std::unique_ptr<QMessageBox> caixaPergunta(const QString& titulo, const QString& texto,
                                           bool padraoSim);
// The button a box's answer stands for; a box closed without a button answers Cancel or No
// when offered, else OK.
core::Botao botaoDaResposta(int resposta, core::Botoes botoes);

}  // namespace edumetra::ui
