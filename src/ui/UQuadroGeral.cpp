#include "ui/UQuadroGeral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/BaseDados.h"
#include "core/ConfereTrimestre.h"
#include "core/Configuracao.h"
#include "core/PeriodoExercicio.h"
#include "core/funcoes.h"
#include "errors/Reconexao.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/DetalhaNaVisualizacao.h"
#include "ui/EditData.h"
#include "ui/ExportaPlanilha.h"
#include "ui/IdentidadeVisual.h"
#include "ui/ImprimeTodos.h"
#include "ui/MemoriaPeriodo.h"
#include "ui/PreparacaoBase.h"

namespace edumetra::ui {

TFrmQuadroGeral* FrmQuadroGeral = nullptr;

namespace {

constexpr int kLargura = 499;
constexpr int kAltura = 314;

db::Date paraDate(const QDate& d) { return {d.year(), d.month(), d.day()}; }

// The entry of a row of the statement list, which shows the catalogue in its order: the one
// place where the dialog's Tag becomes an entry. nullptr for a row the list does not have.
const statements::QuadroCatalogo* quadroDaLinha(int linha) {
    const auto& catalogo = statements::CatalogoQuadros();
    if (linha < 0 || linha >= static_cast<int>(catalogo.size())) return nullptr;
    return &catalogo[static_cast<std::size_t>(linha)];
}

}  // namespace

std::string mensagemSemRelatorio(const std::string& caption) {
    return "O relatório do " + caption + " ainda não está disponível nesta versão do módulo.";
}

TFrmQuadroGeral::TFrmQuadroGeral(core::Tdm& dm, QString sufixoVersao, FabricaModulo fabrica,
                                 QWidget* parent)
    : QDialog(parent),
      dm_(dm),
      sufixoVersao_(std::move(sufixoVersao)),
      fabrica_(std::move(fabrica)) {
    if (!fabrica_) fabrica_ = fabricaDoPrograma(dm_.ambiente());
    setObjectName(QStringLiteral("FrmQuadroGeral"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    setFixedSize(kLargura, kAltura);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(montaTopo());
    layout->addWidget(montaCorpo(), 1);
    layout->addWidget(montaBotoes());
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    FrmQuadroGeral = this;
}

TFrmQuadroGeral::~TFrmQuadroGeral() {
    FDMQuadroReferencia.reset();
    if (FrmQuadroGeral == this) FrmQuadroGeral = nullptr;
}

QWidget* TFrmQuadroGeral::montaTopo() {
    auto* barra = new QWidget(this);
    barra->setFixedHeight(45);
    barra->setAutoFillBackground(true);
    QPalette paleta = barra->palette();
    paleta.setColor(QPalette::Window, kCorTeal);
    barra->setPalette(paleta);
    lbTitulo = new QLabel(QStringLiteral("Título"), barra);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbTitulo->setAlignment(Qt::AlignCenter);
    QFont fonte(QStringLiteral("Tahoma"), 9, QFont::Bold);
    lbTitulo->setFont(fonte);
    lbTitulo->setStyleSheet(QStringLiteral("color: white;"));
    auto* l = new QVBoxLayout(barra);
    l->setContentsMargins(4, 1, 4, 1);
    l->addWidget(lbTitulo);
    return barra;
}

QWidget* TFrmQuadroGeral::montaCorpo() {
    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(24, 14, 24, 6);
    grade->setVerticalSpacing(4);

    grade->addWidget(new QLabel(QStringLiteral("Trimestre de Referência"), corpo), 0, 0, 1, 3);
    cbMesRef = new QComboBox(corpo);
    cbMesRef->setObjectName(QStringLiteral("cbMesRef"));
    for (const char* item : core::kTextosTrimestre) cbMesRef->addItem(QString::fromUtf8(item));
    cbMesRef->setPlaceholderText(QString::fromUtf8(kSemTrimestre));
    cbMesRef->setCurrentIndex(-1);
    connect(cbMesRef, &QComboBox::currentIndexChanged, this, [this] { cbMesRefChange(); });
    grade->addWidget(cbMesRef, 1, 0, 1, 3);

    grade->addItem(new QSpacerItem(0, 10), 2, 0);
    grade->addWidget(new QLabel(QStringLiteral("Por Período"), corpo), 3, 0, 1, 3);
    evDataIni = new EditData(corpo);
    evDataIni->setObjectName(QStringLiteral("evDataIni"));
    evDataFim = new EditData(corpo);
    evDataFim->setObjectName(QStringLiteral("evDataFim"));
    auto* ate = new QLabel(QStringLiteral("até"), corpo);
    ate->setAlignment(Qt::AlignCenter);
    grade->addWidget(evDataIni, 4, 0);
    grade->addWidget(ate, 4, 1);
    grade->addWidget(evDataFim, 4, 2);
    for (EditData* campo : {evDataIni, evDataFim})
        connect(campo, &QLineEdit::textChanged, this, [this] { datasAlteradas(); });

    grade->addItem(new QSpacerItem(0, 10), 5, 0);
    grUnid = new QGroupBox(corpo);
    grUnid->setObjectName(QStringLiteral("grUnid"));
    rbUnidade = new QRadioButton(QStringLiteral("R$1"), grUnid);
    rbMilhar = new QRadioButton(QStringLiteral("R$1000"), grUnid);
    rbUnidade->setChecked(true);
    auto* colunas = new QHBoxLayout(grUnid);
    colunas->addWidget(rbUnidade, 1);
    colunas->addWidget(rbMilhar, 1);
    grade->addWidget(grUnid, 6, 0, 1, 3);
    ckComparar = new QCheckBox(QStringLiteral("Comparar com o trimestre anterior"), corpo);
    ckComparar->setObjectName(QStringLiteral("ckComparar"));
    ckComparar->setEnabled(false);
    connect(cbMesRef, &QComboBox::currentIndexChanged, this,
            [this](int indice) { ckComparar->setEnabled(indice >= 0); });
    grade->addWidget(ckComparar, 7, 0, 1, 3);
    grade->setRowStretch(8, 1);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(2, 1);
    return corpo;
}

QWidget* TFrmQuadroGeral::montaBotoes() {
    auto* barra = new QWidget(this);
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(24, 6, 24, 14);
    l->addStretch(1);
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), barra);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnImprimir->setDefault(true);
    btncancel = new QPushButton(QStringLiteral("Sair"), barra);
    btncancel->setObjectName(QStringLiteral("btncancel"));
    l->addWidget(BtnImprimir);
    l->addWidget(btncancel);
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
    return barra;
}

void TFrmQuadroGeral::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (preparado_) return;
    preparado_ = true;
    try {
        FormShow();
    } catch (...) {
        trataExcecao(std::current_exception());
    }
}

void TFrmQuadroGeral::done(int resultado) {
    preparado_ = false;  // the next opening prepares again
    QDialog::done(resultado);
}

void TFrmQuadroGeral::FormShow() {
    dm_.reabreCliente();
    FClienteExercicio = 0;  // stays 0 when the year is refused: the quarter then says why
    FDMQuadroReferencia.reset();
    semModulo_ = false;
    FClienteExercicio = dm_.ExercicioDaEntidade();

    const std::string tipo = core::LerConfiguracao(dm_.ambiente()).read("EDUMETRA", "QUADRO2");
    dm_.TIPOQ2 = tipo.empty() ? "O" : tipo;

    quadro_ = quadroDaLinha(Tag);
    if (quadro_) preparaModulo(*quadro_);
    aplicaUltimoPeriodo();
}

// The period and unit of the last print are offered again. Dates of another fiscal year are
// not (the database holds one year): the quarter alone is, with this year's dates.
void TFrmQuadroGeral::aplicaUltimoPeriodo() {
    const auto ultimo = ultimoPeriodo(dm_.ambiente());
    if (!ultimo) return;
    (ultimo->unidade == 1 ? rbMilhar : rbUnidade)->setChecked(true);
    const bool mesmoAno = FClienteExercicio <= 0 || (ultimo->inicio.year() == FClienteExercicio &&
                                                     ultimo->fim.year() == FClienteExercicio);
    if (ultimo->trimestre >= 0) cbMesRef->setCurrentIndex(ultimo->trimestre);  // fills the dates
    if (mesmoAno) {
        preenchendo_ = true;
        evDataIni->setData(ultimo->inicio);
        evDataFim->setData(ultimo->fim);
        preenchendo_ = false;
        datasAlteradas();
    }
}

void TFrmQuadroGeral::guardaEscolha() {
    EscolhaPeriodo escolha;
    escolha.trimestre = cbMesRef->currentIndex();
    escolha.inicio = *evDataIni->data();
    escolha.fim = *evDataFim->data();
    escolha.unidade = grUnidIndex();
    guardaPeriodo(dm_.ambiente(), escolha);
}

void TFrmQuadroGeral::preparaModulo(const statements::QuadroCatalogo& quadro) {
    lbTitulo->setText(QString::fromStdString(quadro.tituloDialogo));
    setWindowTitle(QString::fromStdString(quadro.quadro));
    FDMQuadroReferencia = fabrica_(quadro, dm_.DataBase());
    semModulo_ = !FDMQuadroReferencia;
    if (!FDMQuadroReferencia) return;
    FDMQuadroReferencia->Exercicio = FClienteExercicio;
    FDMQuadroReferencia->PreparaBase = false;  // BtnImprimirClick prepares
    FDMQuadroReferencia->AcrescentaLegendaVersao(sufixoVersao_.toStdString());
    FDMQuadroReferencia->DefineDetalhamento(detalhamentoNaVisualizacao());
}

// The module keeps its own connection for the dialog's life: after the server restarted or the
// network dropped it is dead, and every print would fail on it.
bool TFrmQuadroGeral::conexaoDoModulo() {
    db::Connection& conexao = FDMQuadroReferencia->Conexao();
    if (conexao.isAlive()) return true;
    try {
        errors::ReabreConexao(conexao);
        return true;
    } catch (const std::exception&) {
        core::Mensagem(kMensagemConexaoRelatorioPerdida, core::TipoMensagem::Aviso,
                       core::Botao::OK);
        reject();
        return false;
    }
}

void TFrmQuadroGeral::cbMesRefChange() {
    const QString item = cbMesRef->currentText();
    if (item.isEmpty()) return;
    const int trimestre = item.at(0).digitValue();
    if (trimestre < 1 || trimestre > 4) return;
    const int ano = FClienteExercicio;
    if (ano <= 0) {
        core::Mensagem(kMensagemSemExercicio, core::TipoMensagem::Aviso, core::Botao::OK);
        return;
    }
    const int mesFim = trimestre * 3;
    preenchendo_ = true;
    evDataIni->setData(QDate(ano, mesFim - 2, 1));
    evDataFim->setData(QDate(ano, mesFim, core::UltimoDiaMes(ano, mesFim)));
    preenchendo_ = false;
    trimestreDesfeito_ = false;
}

bool TFrmQuadroGeral::datasDoTrimestre() const {
    return core::TrimestreConfere(
        cbMesRef->currentText().toStdString(), evDataIni->texto().toStdString(),
        evDataFim->texto().toStdString(), std::to_string(FClienteExercicio));
}

void TFrmQuadroGeral::datasAlteradas() {
    if (preenchendo_ || cbMesRef->currentIndex() < 0 || datasDoTrimestre()) return;
    trimestreDesfeito_ = true;
    cbMesRef->setCurrentIndex(-1);
}

int TFrmQuadroGeral::grUnidIndex() const { return rbMilhar->isChecked() ? 1 : 0; }

std::optional<PedidoImpressao> TFrmQuadroGeral::pedidoImpressao() const {
    const auto ini = evDataIni->data();
    const auto fim = evDataFim->data();
    if (!ini || !fim || *ini > *fim) return std::nullopt;
    return PedidoImpressao{
        evDataIni->texto().toStdString(), evDataFim->texto().toStdString(), paraDate(*ini),
        paraDate(*fim),
        cbMesRef->currentIndex() < 0 ? std::string() : cbMesRef->currentText().toStdString()};
}

TFrmQuadroGeral::ProblemaDatas TFrmQuadroGeral::problemaDatas() const {
    if ((evDataIni->vazia() || evDataFim->vazia()) && FClienteExercicio <= 0 &&
        cbMesRef->currentIndex() >= 0)
        return {kMensagemSemExercicio, evDataIni};
    if (evDataIni->vazia() || evDataFim->vazia()) return {kMensagemIntervaloInvalido, evDataIni};
    const auto ini = evDataIni->data();
    if (!ini)
        return {"Data inicial inválida: " + evDataIni->texto().toStdString() +
                    ". Informe uma data no formato dd/mm/aaaa.",
                evDataIni};
    const auto fim = evDataFim->data();
    if (!fim)
        return {"Data final inválida: " + evDataFim->texto().toStdString() +
                    ". Informe uma data no formato dd/mm/aaaa.",
                evDataFim};
    if (*ini > *fim)
        return {"A data inicial " + evDataIni->texto().toStdString() +
                    " é posterior à data final " + evDataFim->texto().toStdString() + ".",
                evDataIni};
    return {core::ProblemaPeriodoExercicio(paraDate(*ini), paraDate(*fim), FClienteExercicio),
            evDataIni};
}

void TFrmQuadroGeral::BtnImprimirClick() {
    if (const ProblemaDatas problema = problemaDatas(); !problema.texto.empty()) {
        core::Mensagem(problema.texto, core::TipoMensagem::Aviso, core::Botao::OK);
        problema.campo->setFocus();
        return;
    }
    const auto pedido = pedidoImpressao();
    if (!FDMQuadroReferencia) {
        core::Mensagem(quadro_ && semModulo_ ? mensagemSemRelatorio(quadro_->quadro)
                                             : kMensagemModuloNaoInstanciado,
                       core::TipoMensagem::Aviso, core::Botao::OK);
        return;
    }
    if (!conexaoDoModulo()) return;
    // Said before the preview, not after it: these dates will not be published.
    std::string MesRef = pedido->MesRef;
    if (trimestreDesfeito_ || (!MesRef.empty() && !datasDoTrimestre())) {
        core::Mensagem(core::kMensagemTrimestreDivergente, core::TipoMensagem::Informacao,
                       core::Botao::OK);
        MesRef.clear();
    }
    FDMQuadroReferencia->grUnidIndex = grUnidIndex();
    guardaEscolha();
    try {
        preparaBase(dm_);
        if (ckComparar->isEnabled() && ckComparar->isChecked()) {
            mostraComparacao(dm_, this, *quadro_, FClienteExercicio, cbMesRef->currentIndex() + 1,
                             grUnidIndex() != 0 ? 1000 : 1);
            return;
        }
        // The preview the module opens offers the statement as a workbook.
        statements::PedidoQuadro planilha{quadro_->entrada,
                                          FClienteExercicio,
                                          pedido->dataIniDate,
                                          pedido->dataFimDate,
                                          grUnidIndex() != 0 ? 1000 : 1,
                                          dm_.TIPOQ2,
                                          false};
        ExportarPlanilhaNasVisualizacoes exportar(
            dm_,
            [this, planilha] {
                auto quadros = std::make_shared<std::vector<statements::ResultadoQuadro>>();
                quadros->push_back(statements::executaQuadro(dm_.Conexao(), planilha));
                return QuadrosPlanilha(quadros);
            },
            QString::fromStdString("quadro-" + planilha.entrada + ".xlsx"));
        FDMQuadroReferencia->imprime(pedido->dataIniText, pedido->dataFimText, pedido->dataIniDate,
                                     pedido->dataFimDate, true, MesRef);
    } catch (...) {
        trataExcecao(std::current_exception());
    }
}

}  // namespace edumetra::ui
