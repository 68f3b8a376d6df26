/*
 * Checks how messages, questions and long tasks reach the user through InteracaoQt. Routing is
 * tested with a subclass that overrides the display methods and records which one was called, so
 * no dialog opens. Box building and the translation of answers are tested by direct calls on boxes
 * that are not shown. The last two tests open the real wait window, which they observe through the
 * shared pointer frmAguardeVista; both that pointer and the application's override cursor must be
 * null again when the wait ends.
 */
#include "ui/InteracaoQt.h"

#include <gtest/gtest.h>

#include <atomic>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "ui/UAguardeVista.h"

namespace edumetra::ui {
namespace {

using core::Botao;
using core::TipoMensagem;

// Records the route a message takes instead of showing it.
class InteracaoGravada : public InteracaoQt {
public:
    // Stays empty until an override runs, so an empty value proves that nothing was displayed.
    std::string rota;
    QString titulo;

protected:
    Botao mostraHtml(const std::string&, TipoMensagem, const QString& t) override {
        rota = "html";
        titulo = t;
        return Botao::OK;
    }
    Botao mostraCaixa(const std::string&, TipoMensagem, core::Botoes, const QString& t) override {
        rota = "caixa";
        titulo = t;
        return Botao::Sim;
    }
    // Answers true, the opposite of what the stderr test expects, so a question that got here
    // would fail there by its answer as well as by its route.
    bool mostraPergunta(const QString&, const QString&, bool) override {
        rota = "pergunta";
        return true;
    }
};

TEST(InteracaoQt, EscolheDialogoHtmlOuCaixaPadrao) {
    // Markup alone does not choose the HTML route: OK must also be the only button.
    // "<b>Pronto</b>" therefore goes to html with OK but to caixa with OK | Cancelar. The last row
    // has both angle brackets without forming a tag and must count as plain text.
    const struct {
        std::string texto;
        core::Botoes botoes;
        std::string rota;
    } casos[] = {
        {"Atenção!\r\nLinha um\r\nLinha dois\r\n", Botao::OK, "caixa"},
        {"<b>Gravar?</b>", Botao::Sim | Botao::Nao, "caixa"},
        {"<b>Pronto</b>", Botao::OK, "html"},
        {"Linha<br/>outra", Botao::OK, "html"},
        {"<b>Pronto</b>", Botao::OK | Botao::Cancelar, "caixa"},
        {"1 < 2 e 3 > 2", Botao::OK, "caixa"},
    };
    for (const auto& c : casos) {
        // A new recorder for each row keeps a route left by the previous row from satisfying this
        // one.
        InteracaoGravada interacao;
        interacao.mensagem(c.texto, TipoMensagem::Informacao, c.botoes, "Título");
        EXPECT_EQ(interacao.rota, c.rota) << c.texto;
        EXPECT_EQ(interacao.titulo, QStringLiteral("Título"));
    }
}

// Sorted so that the comparison does not depend on the order in which the box lists its buttons;
// expected lists must be written in sorted order too.
QStringList legendas(const QMessageBox& caixa) {
    QStringList r;
    for (auto* b : caixa.buttons()) r << b->text();
    r.sort();
    return r;
}

TEST(InteracaoQt, CaixaTemIconeTituloDoTipoEBotoesEmPortugues) {
    // No title is passed, so the caption has to come from the message type; the second box passes
    // one, which then takes precedence.
    auto caixa =
        caixaMensagem("Falhou", TipoMensagem::Erro, Botao::Sim | Botao::Nao | Botao::Cancelar);
    EXPECT_EQ(caixa->icon(), QMessageBox::Critical);
    EXPECT_EQ(caixa->windowTitle(), QStringLiteral("Erro"));
    EXPECT_EQ(caixa->text(), QStringLiteral("Falhou"));
    EXPECT_EQ(legendas(*caixa), (QStringList{"Cancelar", "Não", "Sim"}));

    // Asking for no button still yields OK, since the user needs a way to close the box.
    auto semBotoes = caixaMensagem("Feito", TipoMensagem::Aviso, Botao::Nenhum, "Gravação");
    EXPECT_EQ(semBotoes->icon(), QMessageBox::Warning);
    EXPECT_EQ(semBotoes->windowTitle(), QStringLiteral("Gravação"));
    EXPECT_EQ(legendas(*semBotoes), QStringList{"OK"});
}

TEST(InteracaoQt, PerguntaPreselecionaNaoSalvoPedido) {
    auto naoPadrao = caixaPergunta("Assinaturas", "Definir Assinaturas?", false);
    EXPECT_EQ(naoPadrao->icon(), QMessageBox::Question);
    EXPECT_EQ(naoPadrao->windowTitle(), QStringLiteral("Assinaturas"));
    EXPECT_EQ(legendas(*naoPadrao), (QStringList{"Não", "Sim"}));
    // Compares the pointers, so the default must be the box's own No button; the cast gives both
    // sides the same type.
    EXPECT_EQ(static_cast<QAbstractButton*>(naoPadrao->defaultButton()),
              naoPadrao->button(QMessageBox::No));

    auto simPadrao = caixaPergunta("Assinaturas", "Definir Assinaturas?", true);
    EXPECT_EQ(static_cast<QAbstractButton*>(simPadrao->defaultButton()),
              simPadrao->button(QMessageBox::Yes));
}

TEST(InteracaoQt, RespostaDaCaixaViraBotao) {
    EXPECT_EQ(botaoDaResposta(QMessageBox::Yes, Botao::Sim | Botao::Nao), Botao::Sim);
    EXPECT_EQ(botaoDaResposta(QMessageBox::Cancel, Botao::OK | Botao::Cancelar), Botao::Cancelar);
    EXPECT_EQ(botaoDaResposta(QMessageBox::Ignore, Botao::Ignorar), Botao::Ignorar);
    // Closed without a button.
    EXPECT_EQ(botaoDaResposta(-1, Botao::Sim | Botao::Nao), Botao::Nao);
    // With no Nao on offer a closed box answers Cancelar, and with OK alone it answers OK: in each
    // case the result is a button that was offered.
    EXPECT_EQ(botaoDaResposta(-1, Botao::OK | Botao::Cancelar), Botao::Cancelar);
    EXPECT_EQ(botaoDaResposta(-1, Botao::OK), Botao::OK);
}

TEST(InteracaoQt, ComMensagensNoStderrNadaEMostrado) {
    // The variable is present only while the object is built, so the object must read it then and
    // remember it. Removing it at once also keeps later tests in this process on the normal route.
    qputenv("EDUMETRA_MENSAGENS_STDERR", "1");
    InteracaoGravada interacao;
    qunsetenv("EDUMETRA_MENSAGENS_STDERR");
    ASSERT_TRUE(interacao.mensagensNoStderr());
    interacao.mensagem("<b>Pronto</b>", TipoMensagem::Informacao, Botao::OK);
    // Nobody can answer without a dialog, so the result is false even though the last argument is
    // true.
    EXPECT_FALSE(interacao.pergunta("Título", "Continuar?", true));
    EXPECT_EQ(interacao.rota, "");
}

TEST(InteracaoQt, JanelaDeEsperaViveEnquantoOObjetoExiste) {
    InteracaoQt interacao;
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // The returned object must be kept in a variable: the window and the wait cursor last only
        // as long as it does.
        auto espera = interacao.mostraEspera();
        ASSERT_NE(frmAguardeVista, nullptr);
        EXPECT_TRUE(frmAguardeVista->isVisible());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        espera->texto("Calculando o Quadro 1");
        EXPECT_EQ(frmAguardeVista->Lmens1->text(), QStringLiteral("Calculando o Quadro 1"));
    }
    EXPECT_EQ(frmAguardeVista, nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A long task runs on another thread while the modal wait window shows its lines and keeps
// painting; its exception reaches the caller, and the window is gone afterwards.
TEST(InteracaoQt, TarefaEmOutraThreadComAJanelaDeEsperaModal) {
    InteracaoQt interacao;
    const auto principal = std::this_thread::get_id();
    std::thread::id daTarefa;
    bool modal = false;
    QString linhaVista;
    // Atomic because the timer adds to it on the main thread while the task reads it on its own.
    // The plain variables above need no lock: modal and linhaVista are used only on the main
    // thread, and daTarefa is read after the task has ended.
    std::atomic<int> pinturas = 0;
    QTimer relogio;  // the event loop runs while the task works
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        ++pinturas;
        // A tick may come while no wait window exists, so the pointer is tested each time.
        if (frmAguardeVista) {
            modal = frmAguardeVista->isModal();
            if (!frmAguardeVista->Lmens1->text().isEmpty())
                linhaVista = frmAguardeVista->Lmens1->text();
        }
    });
    relogio.start(5);
    interacao.executaEmEspera([&](core::JanelaEspera& espera) {
        daTarefa = std::this_thread::get_id();
        espera.texto("QUADRO 3 - calculando");
        // Until the window's event loop has run a few times with the text shown (bounded, for a
        // loop that never runs).
        const int vistas = pinturas;
        // Gives up after 6000 sleeps of 5 ms, about 30 seconds, so a stalled event loop ends in
        // failed expectations instead of a hang.
        for (int i = 0; i < 6000 && pinturas < vistas + 4; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    EXPECT_NE(daTarefa, principal);
    EXPECT_TRUE(modal);
    EXPECT_EQ(linhaVista, QStringLiteral("QUADRO 3 - calculando"));
    // Counts timer ticks. The task waited for four more than it had seen, so 3 or fewer means that
    // it gave up.
    EXPECT_GT(pinturas, 3);
    EXPECT_EQ(frmAguardeVista, nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // An exception that left a thread's function would end the program, so it has to be caught on
    // the task's thread and thrown again on the caller's.
    EXPECT_THROW(
        interacao.executaEmEspera([](core::JanelaEspera&) { throw std::runtime_error("falhou"); }),
        std::runtime_error);
    EXPECT_EQ(frmAguardeVista, nullptr);
}

}  // namespace
}  // namespace edumetra::ui
