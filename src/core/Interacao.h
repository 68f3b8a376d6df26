#pragma once
// What the lower layers need from the user: messages, questions and the wait window.
// The desktop program installs windows; the command line and the tests install their own
// (questions answered "No", messages on standard error).

#include <functional>
#include <memory>
#include <string>

namespace edumetra::core {

enum class TipoMensagem { Aviso, Erro, Informacao, Confirmacao, Personalizada };

// Standard buttons, combinable: Botao::Sim | Botao::Nao.
enum Botao : unsigned {
    Nenhum = 0,
    OK = 1u << 0,
    Cancelar = 1u << 1,
    Sim = 1u << 2,
    Nao = 1u << 3,
    Abortar = 1u << 4,
    Repetir = 1u << 5,
    Ignorar = 1u << 6,
};
using Botoes = unsigned;

// A wait window; it closes when destroyed.
class JanelaEspera {
public:
    virtual ~JanelaEspera() = default;
    virtual void texto(const std::string& /*mensagem*/) {}
    // Offers the user a way to stop the task: `cancela` runs on the window's thread when the
    // user asks, while the task may be inside a database call, and must make the task end
    // soon. A window that cannot offer it ignores the call.
    virtual void permiteCancelar(std::function<void()> /*cancela*/) {}
};

class Interacao {
public:
    virtual ~Interacao() = default;
    // Shows a message (HTML or plain text) and answers the button pressed.
    virtual Botao mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                           const std::string& titulo = {}) = 0;
    // A question box with the buttons Yes and No; answers true for Yes. padraoSim chooses
    // which button is preselected.
    virtual bool pergunta(const std::string& titulo, const std::string& texto,
                          bool padraoSim = false) = 0;
    // Shows the wait window until the returned object is destroyed.
    virtual std::unique_ptr<JanelaEspera> mostraEspera() = 0;
    // Runs a long task with the wait window shown; the task tells the window what it is doing
    // through the JanelaEspera it receives. The desktop runs the task on a worker thread while
    // its windows keep painting, so the task must not use windows or this interaction. The
    // task's exception reaches the caller. By default the task runs here, under mostraEspera.
    virtual void executaEmEspera(const std::function<void(JanelaEspera&)>& tarefa);
};

// Answers "No" to every question and writes messages to standard error, one line each.
class InteracaoConsole : public Interacao {
public:
    Botao mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                   const std::string& titulo = {}) override;
    bool pergunta(const std::string& titulo, const std::string& texto, bool padraoSim) override;
    std::unique_ptr<JanelaEspera> mostraEspera() override;
};

// The interaction in force (the console one until another is installed). The installed
// object is not owned and must outlive its use.
Interacao& interacao();
void definirInteracao(Interacao* nova);

// Whether a message is shown in the HTML dialog: the text contains "<", the buttons are
// exactly OK, and the text contains "</" or "/>".
bool usaDialogoHtml(const std::string& texto, Botoes botoes);

}  // namespace edumetra::core
