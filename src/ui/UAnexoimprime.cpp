#include "ui/UAnexoimprime.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "core/funcoes.h"
#include "statements/CatalogoQuadros.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/Conferencia.h"
#include "ui/IdentidadeVisual.h"
#include "ui/ImprimeTodos.h"
#include "ui/ProgramaEnsino.h"
#include "ui/UQuadroGeral.h"

namespace edumetra::ui {

TFrmImprime* FrmImprime = nullptr;

namespace {

QString textoLink() {
    return QStringLiteral(
               "Clique aqui para abrir página de download da Planilha disponibilizada no site da "
               "AUDESP [Demonstrativo do Ensino - %1]")
        .arg(kAnoPrograma);
}

}  // namespace

QString enderecoPlanilha(const core::Ambiente& ambiente) {
    QString doAmbiente = qEnvironmentVariable("EDUMETRA_URL_PLANILHA").trimmed();
    if (!doAmbiente.isEmpty()) return doAmbiente;
    try {
        const std::string daConfiguracao =
            core::LerConfiguracao(ambiente).read("EDUMETRA", "URL_PLANILHA");
        if (!daConfiguracao.empty()) return QString::fromStdString(daConfiguracao);
    } catch (const std::exception&) {
        // an unreadable configuration file leaves the default address
    }
    return QString::fromLatin1(kEnderecoPlanilhaPadrao);
}

void ListaQuadros::mouseReleaseEvent(QMouseEvent* evento) {
    QTreeWidget::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton && aoClicar)
        aoClicar(itemAt(evento->position().toPoint()));
}

void ListaQuadros::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) &&
        currentItem() && evento->modifiers() == Qt::NoModifier) {
        QTreeWidgetItem* item = currentItem();
        item->setSelected(true);
        if (aoClicar) aoClicar(item);
        evento->accept();
        return;
    }
    QTreeWidget::keyPressEvent(evento);
}

TFrmImprime::TFrmImprime(core::Tdm& dm, QString sufixoVersao, QWidget* parent)
    : QWidget(parent), dm_(dm), sufixoVersao_(std::move(sufixoVersao)) {
    setObjectName(QStringLiteral("FrmImprime"));
    setWindowTitle(QStringLiteral("Relação de Quadros do Ensino"));
    exibeDialogo = [](TFrmQuadroGeral& dialogo) { dialogo.exec(); };
    abreEndereco = [](const QUrl& endereco) { return QDesktopServices::openUrl(endereco); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    montaLista();
    layout->addWidget(ListView1, 1);
    layout->addWidget(montaRodape());
    FrmImprime = this;
}

TFrmImprime::~TFrmImprime() {
    dialogo_.reset();
    if (FrmImprime == this) FrmImprime = nullptr;
}

void TFrmImprime::montaLista() {
    ListView1 = new ListaQuadros(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels(
        {QStringLiteral("Nº"), QStringLiteral("QUADRO"), QStringLiteral("DEMONSTRATIVO")});
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->viewport()->setCursor(Qt::PointingHandCursor);
    QFont fonte(QStringLiteral("Bookman Old Style"), 10);
    fonte.setStyleHint(QFont::Serif);
    ListView1->setFont(fonte);
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->setStretchLastSection(false);
    const int larguras[] = {70, 100, 520};
    for (int i = 0; i < 3; ++i) ListView1->setColumnWidth(i, larguras[i]);
    for (const statements::QuadroCatalogo& linha : statements::CatalogoQuadros()) {
        auto* item = new QTreeWidgetItem(
            ListView1, {QString::fromStdString(linha.numero), QString::fromStdString(linha.quadro),
                        QString::fromStdString(linha.demonstrativo)});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    ListView1->aoClicar = [this](QTreeWidgetItem* item) { ListView1Click(item); };
}

QWidget* TFrmImprime::montaRodape() {
    auto* barra = new QWidget(this);
    barra->setAutoFillBackground(true);
    QPalette paleta = barra->palette();
    paleta.setColor(QPalette::Window, kCorVerdeDinheiro);
    barra->setPalette(paleta);
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(8, 6, 8, 6);
    btnAjuda = new QToolButton(barra);
    btnAjuda->setObjectName(QStringLiteral("btnAjuda"));
    btnAjuda->setText(QStringLiteral("?"));
    btnAjuda->setToolTip(QStringLiteral("Ajuda"));
    connect(btnAjuda, &QToolButton::clicked, this, [this] { mostraAjuda(); });
    lnkPlanilha = new QLabel(barra);
    lnkPlanilha->setObjectName(QStringLiteral("lnkPlanilha"));
    const QString endereco = enderecoPlanilha(dm_.ambiente());
    lnkPlanilha->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(endereco.toHtmlEscaped(), textoLink()));
    lnkPlanilha->setToolTip(endereco);
    lnkPlanilha->setCursor(Qt::PointingHandCursor);
    // A narrow window wraps the link rather than pushing "Imprimir todos" out of sight.
    lnkPlanilha->setWordWrap(true);
    lnkPlanilha->setMinimumWidth(120);
    lnkPlanilha->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    connect(lnkPlanilha, &QLabel::linkActivated, this,
            [this](const QString& url) { abrePlanilha(url); });
    btnImprimirTodos = new QPushButton(QStringLiteral("Imprimir todos"), barra);
    btnImprimirTodos->setObjectName(QStringLiteral("btnImprimirTodos"));
    connect(btnImprimirTodos, &QPushButton::clicked, this, [this] {
        const FabricaModulo modulos = fabrica ? fabrica : fabricaDoPrograma(dm_.ambiente());
        try {
            imprimeTodos(dm_, this, modulos, sufixoVersao_);
        } catch (...) {
            trataExcecao(std::current_exception());
        }
    });
    l->addWidget(btnAjuda);
    l->addWidget(lnkPlanilha, 1);
    l->addWidget(botaoConferencia(dm_, barra));
    l->addWidget(btnImprimirTodos);
    return barra;
}

std::string mensagemSemNavegador(const QString& endereco) {
    return "Não foi possível abrir o navegador. Para baixar a planilha do Audesp, abra este "
           "endereço no "
           "navegador (já copiado para a área de transferência):\n" +
           endereco.toStdString();
}

void TFrmImprime::abrePlanilha(const QString& endereco) {
    if (abreEndereco && abreEndereco(QUrl(endereco))) return;
    if (QClipboard* area = QGuiApplication::clipboard()) area->setText(endereco);
    core::Mensagem(mensagemSemNavegador(endereco), core::TipoMensagem::Aviso, core::Botao::OK);
}

void TFrmImprime::mostraAjuda() {
    core::Mensagem(
        "Clique sobre um quadro da relação para informar o período (trimestre ou datas) e a "
        "unidade e imprimi-lo.",
        core::TipoMensagem::Informacao, core::Botao::OK);
}

int TFrmImprime::primeiraMarcada() const {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) return i;
    return -1;
}

void TFrmImprime::ListView1Click(QTreeWidgetItem* clicado) {
    if (!clicado) return;
    if (clicado->isSelected()) clicado->setCheckState(0, Qt::Checked);
    dialogo_.reset();
    dialogo_ = std::make_unique<TFrmQuadroGeral>(dm_, sufixoVersao_, fabrica, this);
    dialogo_->Tag = std::max(primeiraMarcada(), 0);
    exibeDialogo(*dialogo_);
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    if (dialogo_) dialogo_->close();
}

}  // namespace edumetra::ui
