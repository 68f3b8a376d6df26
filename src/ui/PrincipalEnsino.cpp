#include "ui/PrincipalEnsino.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "core/funcoes.h"
#include "insight/PainelMinimos.h"
#include "reports/EsperaCancelavel.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/IdentidadeVisual.h"
#include "ui/MenuAjuda.h"
#include "ui/PainelElidido.h"
#include "ui/PainelMinimos.h"
#include "ui/PreparacaoBase.h"
#include "ui/ProgramaEnsino.h"
#include "ui/UAnexoimprime.h"
#include "ui/UDefineAssina.h"
#include "ui/UParametros.h"

namespace edumetra::ui {

namespace {

struct Painel {
    int largura;  // fixed width, or the least width of a panel as wide as its text
    Qt::Alignment alinhamento;
    bool fixo;
};

// Left to right: the program's note, the entity, the fiscal year and database, the user, the
// version, the maker (kept at the index the rest of the window knows them by). A narrow bar
// takes from the panels that are wider than their least width, each in proportion.
constexpr std::array<Painel, 6> kPaineis{{
    {127, Qt::AlignCenter, true},
    {150, Qt::AlignLeft | Qt::AlignVCenter, false},
    {150, Qt::AlignLeft | Qt::AlignVCenter, false},
    {120, Qt::AlignCenter, true},
    {50, Qt::AlignLeft | Qt::AlignVCenter, false},
    {120, Qt::AlignLeft | Qt::AlignVCenter, false},
}};
constexpr std::array<int, 6> kOrdemNaBarra{0, 1, kPainelBase, 2, 3, 4};

constexpr int kAlturaTopo = 68;
constexpr int kLarguraMenu = 127;

DialogoAssinaturas& dialogoAssinaturas() {
    static DialogoAssinaturas dialogo;
    return dialogo;
}

// The field of the entity row as text; empty when the row set has no row or no such field.
std::string campoCliente(core::Tdm& dm, const char* campo) {
    rowset::RowSet& cliente = dm.cdsCliente();
    if (!cliente.active() || cliente.isEmpty() || cliente.fieldIndex(campo) < 0) return {};
    return cliente.value(campo).asString();
}

const char* const kEstiloMenuLateral = R"(
#PMenu { background-color: rgb(46, 104, 70); }
#RzGroupBar1Titulo { background-color: rgb(0, 128, 128); color: white; font-weight: bold;
                     padding: 4px; border-bottom: 1px solid rgb(192, 220, 192); }
#btnAnexos, #btnPainel { color: white; font-weight: bold; background: transparent; border: none; padding: 6px; }
#btnAnexos:hover, #btnPainel:hover { background-color: rgba(255, 255, 255, 40); border-radius: 4px; }
)";

// A button of the side menu: glyph over its text.
QToolButton* botaoMenu(QWidget* menu, const char* nome, const char* texto) {
    auto* b = new QToolButton(menu);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    b->setIcon(QIcon(glifoDemonstrativos(40)));
    b->setIconSize(QSize(40, 40));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setCursor(Qt::PointingHandCursor);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

QString textoAcerto(std::uint64_t acertados) {
    return QStringLiteral("Conta bancária preenchida em %1 %2 do diário que não a %3.")
        .arg(acertados)
        .arg(acertados == 1 ? QStringLiteral("lançamento") : QStringLiteral("lançamentos"))
        .arg(acertados == 1 ? QStringLiteral("tinha") : QStringLiteral("tinham"));
}

}  // namespace

std::string nomeDoUsuario(const core::Sessao& sessao) {
    for (const std::string* nome : {&sessao.nomeExibido, &sessao.usuario, &sessao.login})
        if (nome->find_first_not_of(' ') != std::string::npos) return *nome;
    return {};
}

QString textoFabricante() {
    const QString texto = qEnvironmentVariable("EDUMETRA_TEXTO_FABRICANTE");
    return texto.isEmpty() ? QStringLiteral("Zelorin Sistemas") : texto;
}

QString captionPrincipal(const QString& arquivoPrograma) {
    QString caption = QString::fromUtf8(kCaptionPrincipal);
    const QFileInfo programa(arquivoPrograma);
    if (arquivoPrograma.isEmpty() || !programa.isFile()) return caption;
    const QDateTime alterado = programa.lastModified();
    const QLocale regional = QLocale::system();
    return caption + QStringLiteral(" - Atualizado dia ") +
           regional.toString(alterado.date(), QLocale::ShortFormat) + ' ' +
           alterado.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" - Versão : ") +
           QString::fromStdString(core::VersaoExe());
}

QString textoExercicioEBase(const std::string& exercicio, const std::string& servidor,
                            const std::string& DataBase) {
    QString base = QString::fromStdString(DataBase);
    QString onde = QStringLiteral("Arquivo ");
    // "servidor:caminho" or "servidor/porta:caminho"
    const auto separador = DataBase.find(':', servidor.size());
    if (!servidor.empty() && DataBase.rfind(servidor, 0) == 0 && separador != std::string::npos &&
        DataBase.find_first_not_of("/0123456789", servidor.size()) == separador) {
        onde = QStringLiteral("Servidor %1, ")
                   .arg(QString::fromStdString(DataBase.substr(0, separador)));
        base = QString::fromStdString(DataBase.substr(separador + 1));
    }
    return QStringLiteral("Exercício %1 - %2%3").arg(QString::fromStdString(exercicio), onde, base);
}

void definirDialogoAssinaturas(DialogoAssinaturas dialogo) {
    dialogoAssinaturas() = std::move(dialogo);
}

TFrmPrincipalEnsino::TFrmPrincipalEnsino(core::Tdm& dm, QWidget* parent)
    : QMainWindow(parent), dm_(dm), login_(dm.getNUVA_Login()) {
    setObjectName(QStringLiteral("FrmPrincipalEnsino"));
    setWindowTitle(QString::fromUtf8(kCaptionPrincipal));
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        aplicaCorDeFoco(*app);

    auto* central = new QWidget(this);
    auto* coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(montaTopo());
    auto* linha = new QHBoxLayout;
    linha->setSpacing(0);
    linha->addWidget(montaMenuLateral());
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setBackground(QColor(236, 242, 236));
    linha->addWidget(mdiArea_, 1);
    coluna->addLayout(linha, 1);
    setCentralWidget(central);

    montaMenu();
    montaStatusBar();
    dm_.AcDefineAssina = [this](const std::string& CodEMP) { AcDefineAssinaExecute(CodEMP); };
}

TFrmPrincipalEnsino::~TFrmPrincipalEnsino() { dm_.AcDefineAssina = nullptr; }

QWidget* TFrmPrincipalEnsino::montaTopo() {
    auto* PBase = new QWidget(this);
    PBase->setObjectName(QStringLiteral("PBase"));
    PBase->setFixedHeight(kAlturaTopo);
    PBase->setAutoFillBackground(true);
    QPalette paleta = PBase->palette();
    paleta.setColor(QPalette::Window, kCorVerdeDinheiro);
    PBase->setPalette(paleta);
    auto* l = new QHBoxLayout(PBase);
    l->setContentsMargins(0, 0, 6, 0);
    l->setSpacing(6);
    auto* faixa = new QLabel(PBase);
    faixa->setObjectName(QStringLiteral("imgFaixa"));
    faixa->setPixmap(imagemFaixa(640, kAlturaTopo));
    faixa->setMinimumWidth(1);
    faixa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* emblema = new QLabel(PBase);
    emblema->setObjectName(QStringLiteral("imgEmblema"));
    emblema->setPixmap(imagemEmblemaTopo(56));
    SpeedButton1 = new QToolButton(PBase);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(QIcon(glifoFechar(32)));
    SpeedButton1->setIconSize(QSize(32, 32));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolTip(QStringLiteral("Fechar"));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    l->addWidget(faixa, 1);
    l->addWidget(emblema);
    l->addWidget(SpeedButton1);
    return PBase;
}

QWidget* TFrmPrincipalEnsino::montaMenuLateral() {
    auto* PMenu = new QWidget(this);
    PMenu->setObjectName(QStringLiteral("PMenu"));
    PMenu->setAttribute(Qt::WA_StyledBackground);
    PMenu->setFixedWidth(kLarguraMenu);
    PMenu->setStyleSheet(QString::fromUtf8(kEstiloMenuLateral));
    auto* l = new QVBoxLayout(PMenu);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    auto* grupo = new QLabel(QStringLiteral("Ensino"), PMenu);
    grupo->setObjectName(QStringLiteral("RzGroupBar1Titulo"));
    l->addWidget(grupo);
    btnAnexos = botaoMenu(PMenu, "btnAnexos", "&Demonstrativos");
    connect(btnAnexos, &QToolButton::clicked, this, [this] { btnAnexosClick(); });
    l->addWidget(btnAnexos);
    btnPainel = botaoMenu(PMenu, "btnPainel", "&Mínimos");
    btnPainel->setToolTip(
        QStringLiteral("Mínimos legais do exercício e projeção para o fim do ano"));
    connect(btnPainel, &QToolButton::clicked, this, [this] { btnPainelClick(); });
    l->addWidget(btnPainel);
    l->addStretch(1);
    return PMenu;
}

void TFrmPrincipalEnsino::montaMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("     Configurações e Parâmetros    "));
    ConfiguraoparaoQuadro21 =
        menu->addAction(QStringLiteral("     Configuração para o Quadro 2    "));
    ConfiguraoparaoQuadro21->setObjectName(QStringLiteral("ConfiguraoparaoQuadro21"));
    connect(ConfiguraoparaoQuadro21, &QAction::triggered, this,
            [this] { ConfiguraoparaoQuadro21Click(); });
    AcDefineAssina = new QAction(QStringLiteral("Configurar Assinaturas"), this);
    AcDefineAssina->setObjectName(QStringLiteral("AcDefineAssina"));
    connect(AcDefineAssina, &QAction::triggered, this, [this] { AcDefineAssinaExecute(); });
    QAction* item = menu->addAction(QStringLiteral("     Configurar Assinaturas"));
    connect(item, &QAction::triggered, AcDefineAssina, &QAction::trigger);
    montaMenuAjuda(*this, dm_);
}

void TFrmPrincipalEnsino::montaStatusBar() {
    auto* barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setSizeGripEnabled(false);
    for (const int i : kOrdemNaBarra) {
        auto* painel = new PainelElidido(barra);
        painel->setAlignment(kPaineis[i].alinhamento);
        painel->setFrameShape(QFrame::StyledPanel);
        painel->setFrameShadow(QFrame::Sunken);
        if (kPaineis[i].fixo)
            painel->setFixedWidth(kPaineis[i].largura);
        else
            painel->setMinimumWidth(
                kPaineis[i].largura);  // as wide as its text where there is room
        barra->addWidget(painel);
        paineis_[i] = painel;
    }
}

void TFrmPrincipalEnsino::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (evento->spontaneous()) return;
    try {
        FormShow();
    } catch (...) {
        trataExcecao(std::current_exception());
    }
}

void TFrmPrincipalEnsino::FormShow() {
    setWindowTitle(captionPrincipal(QCoreApplication::applicationFilePath()));
    preencheStatusBar();
    sufixoVersao_ = QStringLiteral(" - Planilha - Versão ") +
                    QString::fromStdString(campoCliente(dm_, "MEXER"));
}

void TFrmPrincipalEnsino::preencheStatusBar() {
    paineis_[1]->defineTexto(QString::fromStdString(campoCliente(dm_, "CLNT1")));
    paineis_[2]->defineTexto(QStringLiteral("Usuário: ") +
                             QString::fromStdString(nomeDoUsuario(dm_.sessao())));
    paineis_[3]->defineTexto(QStringLiteral("Versão: ") +
                             QString::fromStdString(core::VersaoExe()));
    paineis_[4]->defineTexto(textoFabricante());
    paineis_[4]->setMinimumWidth(
        std::max(kPaineis[4].largura, paineis_[4]->sizeHint().width()));  // a short text, whole
    std::string servidor;
    try {
        servidor = core::LerConfiguracao(dm_.ambiente()).read("NUVA", "Servidor");
    } catch (const std::exception&) {
        // an unreadable configuration file: the database is named as the connection has it
    }
    paineis_[kPainelBase]->defineTexto(
        textoExercicioEBase(campoCliente(dm_, "MEXER"), servidor, dm_.DataBase()));
}

QLabel* TFrmPrincipalEnsino::painelStatus(int indice) const {
    return indice >= 0 && indice < static_cast<int>(kPaineis.size()) ? paineis_[indice] : nullptr;
}

QMdiSubWindow* TFrmPrincipalEnsino::filhaAtiva() const {
    QMdiSubWindow* filha = mdiArea_->currentSubWindow();
    return filha && filha->isVisible() ? filha : nullptr;
}

void TFrmPrincipalEnsino::btnAnexosClick() {
    try {
        preparaBase(dm_);
    } catch (...) {
        trataExcecao(std::current_exception());
        return;
    }
    abreFilha(new TFrmImprime(dm_, sufixoVersao_));
}

void TFrmPrincipalEnsino::anotaPreparacao(const statements::Preparacao& preparacao) {
    // The first panel is the program's own: it keeps the note until the program ends.
    if (!preparacao.aviso.empty()) {
        paineis_[0]->defineTexto(QString::fromStdString(preparacao.aviso));
    } else if (preparacao.lancamentosAcertados > 0) {
        paineis_[0]->defineTexto(
            QStringLiteral("%1 lanç. acertados").arg(preparacao.lancamentosAcertados));
        paineis_[0]->setToolTip(textoAcerto(preparacao.lancamentosAcertados));
    }
}

void TFrmPrincipalEnsino::abreFilha(QWidget* conteudo) {
    if (QMdiSubWindow* filha = filhaAtiva()) filha->close();
    setUpdatesEnabled(false);
    QMdiSubWindow* janela = mdiArea_->addSubWindow(conteudo, Qt::FramelessWindowHint);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->showMaximized();
    setUpdatesEnabled(true);
}

void TFrmPrincipalEnsino::btnPainelClick() {
    std::optional<insight::Painel> painel;
    try {
        dm_.reabreCliente();
        const int exercicio = dm_.ExercicioDaEntidade();
        preparaBase(dm_);
        // Computed in the wait window, off the window's thread; "Cancelar" stops it.
        const bool completo = reports::executaCancelavel(
            dm_.Conexao(), [&](core::JanelaEspera& espera, const std::atomic<bool>& cancelado) {
                insight::AndamentoPainel andamento{
                    [&](const std::string& passo) { espera.texto(passo); }, &cancelado};
                painel = insight::calculaPainel(dm_.Conexao(), exercicio, dm_.ConexaoAnt(),
                                                dm_.TIPOQ2, andamento);
            });
        if (!completo) return;
    } catch (...) {
        trataExcecao(std::current_exception());
        return;
    }
    abreFilha(new JanelaPainelMinimos(*painel));
}

void TFrmPrincipalEnsino::SpeedButton1Click() {
    if (QMdiSubWindow* filha = filhaAtiva())
        filha->close();
    else
        close();
}

void TFrmPrincipalEnsino::AcDefineAssinaExecute(const std::string& CodEMP) {
    if (const DialogoAssinaturas& dialogo = dialogoAssinaturas()) {
        dialogo(this, CodEMP);
        return;
    }
    TFDefineAssina dialogo(dm_, this);
    dialogo.EntidadeInicial = CodEMP;
    dialogo.exec();
}

void TFrmPrincipalEnsino::ConfiguraoparaoQuadro21Click() {
    TfrmParamentros frmParamentros(dm_.ambiente(), this);
    frmParamentros.exec();
}

}  // namespace edumetra::ui
