#include "ui/InteracaoQt.h"

#include <array>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include "ui/NUVA.MessageDlgHTML.Util.h"
#include "ui/UAguardeVista.h"

namespace edumetra::ui {

namespace {

struct BotaoQt {
    core::Botao botao;
    QMessageBox::StandardButton padrao;
    const char* legenda;
};

constexpr std::array<BotaoQt, 7> kBotoes{{
    {core::Botao::Sim, QMessageBox::Yes, "Sim"},
    {core::Botao::Nao, QMessageBox::No, "Não"},
    {core::Botao::OK, QMessageBox::Ok, "OK"},
    {core::Botao::Cancelar, QMessageBox::Cancel, "Cancelar"},
    {core::Botao::Abortar, QMessageBox::Abort, "Abortar"},
    {core::Botao::Repetir, QMessageBox::Retry, "Repetir"},
    {core::Botao::Ignorar, QMessageBox::Ignore, "Ignorar"},
}};

QMessageBox::Icon iconeDoTipo(core::TipoMensagem tipo) {
    switch (tipo) {
    case core::TipoMensagem::Aviso: return QMessageBox::Warning;
    case core::TipoMensagem::Erro: return QMessageBox::Critical;
    case core::TipoMensagem::Informacao: return QMessageBox::Information;
    case core::TipoMensagem::Confirmacao: return QMessageBox::Question;
    case core::TipoMensagem::Personalizada: break;
    }
    return QMessageBox::NoIcon;
}

void adicionaBotao(QMessageBox& caixa, const BotaoQt& b) {
    caixa.addButton(b.padrao)->setText(QString::fromUtf8(b.legenda));
}

// A wait window that lives as long as the object the caller holds.
class EsperaQt : public core::JanelaEspera {
public:
    explicit EsperaQt(bool modal = false)
        : janela_(std::make_unique<TfrmAguardeVista>(QApplication::activeWindow())) {
        frmAguardeVista = janela_.get();
        if (modal) janela_->setWindowModality(Qt::ApplicationModal);
        janela_->Exibe();
    }
    void texto(const std::string& mensagem) override {
        janela_->Lmens1->setText(QString::fromStdString(mensagem));
        janela_->Lmens1->repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    TfrmAguardeVista* janela() const { return janela_.get(); }

private:
    std::unique_ptr<TfrmAguardeVista> janela_;
};

// What a task on a worker thread holds: its lines reach the window through the window's
// own thread.
class EsperaDeOutraThread : public core::JanelaEspera {
public:
    explicit EsperaDeOutraThread(TfrmAguardeVista* janela) : janela_(janela) {}
    void texto(const std::string& mensagem) override {
        const QString linha = QString::fromStdString(mensagem);
        QMetaObject::invokeMethod(
            janela_.data(),
            [janela = janela_, linha] {
                // Once the user asked to stop, the window keeps saying so.
                if (janela && janela->btnCancelar->isEnabled()) janela->Lmens1->setText(linha);
            },
            Qt::QueuedConnection);
    }
    void permiteCancelar(std::function<void()> cancela) override {
        QMetaObject::invokeMethod(
            janela_.data(),
            [janela = janela_, cancela = std::move(cancela)]() mutable {
                if (janela) janela->defineCancelar(std::move(cancela));
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<TfrmAguardeVista> janela_;
};

}  // namespace

InteracaoQt::InteracaoQt() {
    if (qEnvironmentVariable("EDUMETRA_MENSAGENS_STDERR") == QLatin1String("1"))
        console_ = std::make_unique<core::InteracaoConsole>();
}

core::Botao InteracaoQt::mensagem(const std::string& texto, core::TipoMensagem tipo,
                                  core::Botoes botoes, const std::string& titulo) {
    if (console_) return console_->mensagem(texto, tipo, botoes, titulo);
    const QString tituloQt = QString::fromStdString(titulo);
    if (core::usaDialogoHtml(texto, botoes)) return mostraHtml(texto, tipo, tituloQt);
    return mostraCaixa(texto, tipo, botoes, tituloQt);
}

bool InteracaoQt::pergunta(const std::string& titulo, const std::string& texto, bool padraoSim) {
    if (console_) return console_->pergunta(titulo, texto, padraoSim);
    return mostraPergunta(QString::fromStdString(titulo), QString::fromStdString(texto), padraoSim);
}

std::unique_ptr<core::JanelaEspera> InteracaoQt::mostraEspera() {
    if (console_) return console_->mostraEspera();
    return std::make_unique<EsperaQt>();
}

void InteracaoQt::executaEmEspera(const std::function<void(core::JanelaEspera&)>& tarefa) {
    if (console_) return console_->executaEmEspera(tarefa);
    EsperaQt espera(true);
    EsperaDeOutraThread linhas(espera.janela());
    std::exception_ptr erro;
    QEventLoop laco;
    std::unique_ptr<QThread> trabalho(QThread::create([&] {
        try {
            tarefa(linhas);
        } catch (...) {
            erro = std::current_exception();
        }
    }));
    QObject::connect(trabalho.get(), &QThread::finished, &laco, &QEventLoop::quit);
    trabalho->start();
    laco.exec();
    trabalho->wait();
    if (erro) std::rethrow_exception(erro);
}

core::Botao InteracaoQt::mostraHtml(const std::string& texto, core::TipoMensagem tipo,
                                    const QString& titulo) {
    TNUVAMsgDlgHTMLUtil::Show(texto, tipo, titulo);
    return core::Botao::OK;
}

core::Botao InteracaoQt::mostraCaixa(const std::string& texto, core::TipoMensagem tipo,
                                     core::Botoes botoes, const QString& titulo) {
    auto caixa = caixaMensagem(texto, tipo, botoes, titulo);
    return botaoDaResposta(caixa->exec(), botoes);
}

bool InteracaoQt::mostraPergunta(const QString& titulo, const QString& texto, bool padraoSim) {
    return caixaPergunta(titulo, texto, padraoSim)->exec() == QMessageBox::Yes;
}

std::unique_ptr<QMessageBox> caixaMensagem(const std::string& texto, core::TipoMensagem tipo,
                                           core::Botoes botoes, const QString& titulo) {
    auto caixa = std::make_unique<QMessageBox>(
        iconeDoTipo(tipo), titulo.isEmpty() ? tituloDoTipo(tipo) : titulo,
        QString::fromStdString(texto), QMessageBox::NoButton, QApplication::activeWindow());
    if (botoes == core::Botao::Nenhum) botoes = core::Botao::OK;
    for (const auto& b : kBotoes)
        if (botoes & b.botao) adicionaBotao(*caixa, b);
    return caixa;
}

std::unique_ptr<QMessageBox> caixaPergunta(const QString& titulo, const QString& texto,
                                           bool padraoSim) {
    auto caixa = std::make_unique<QMessageBox>(QMessageBox::Question, titulo, texto,
                                               QMessageBox::NoButton, QApplication::activeWindow());
    adicionaBotao(*caixa, kBotoes[0]);
    adicionaBotao(*caixa, kBotoes[1]);
    caixa->setDefaultButton(padraoSim ? QMessageBox::Yes : QMessageBox::No);
    return caixa;
}

core::Botao botaoDaResposta(int resposta, core::Botoes botoes) {
    for (const auto& b : kBotoes)
        if (b.padrao == resposta) return b.botao;
    // Closed without a button (Esc or the window's close box): Cancel or No when offered.
    if (botoes & core::Botao::Cancelar) return core::Botao::Cancelar;
    if (botoes & core::Botao::Nao) return core::Botao::Nao;
    return core::Botao::OK;
}

}  // namespace edumetra::ui
