#include "ui/Conferencia.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/BaseDados.h"
#include "core/ConfereTrimestre.h"
#include "core/Configuracao.h"
#include "core/Interacao.h"
#include "export/ComparacaoTrimestre.h"
#include "export/PlanilhaQuadros.h"
#include "insight/ColunasDiario.h"
#include "insight/ConferenciaSaida.h"
#include "statements/FormatoValor.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/ExportaPlanilha.h"
#include "ui/JanelaDetalhamento.h"
#include "ui/PreparacaoBase.h"

namespace edumetra::ui {

namespace {

QTableWidgetItem* item(const QString& texto,
                       Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(texto);
    i->setTextAlignment(alinhamento);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return i;
}

QColor corDaGravidade(insight::Gravidade g) {
    switch (g) {
    case insight::Gravidade::ImpedeCalculo: return QColor(255, 199, 206);
    case insight::Gravidade::AlteraValores: return QColor(255, 235, 156);
    case insight::Gravidade::Aviso: break;
    }
    return QColor(221, 235, 247);
}

QString quadros(const insight::Achado& a) {
    QStringList lista;
    for (const auto& q : a.quadros) lista << QString::fromStdString(q);
    return lista.join(QStringLiteral(", "));
}

QString texto(const std::string& s) { return QString::fromStdString(s); }

QTableWidget* montaTabela(const insight::Conferencia& c, QWidget* pai) {
    auto* t = new QTableWidget(static_cast<int>(c.achados.size()), 6, pai);
    t->setObjectName(QStringLiteral("tabelaAchados"));
    t->setHorizontalHeaderLabels({QStringLiteral("Gravidade"), QStringLiteral("Achado"),
                                  QStringLiteral("Quadros"), QStringLiteral("Lançamentos"),
                                  QStringLiteral("Valor"), QStringLiteral("Explicação")});
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setWordWrap(true);
    for (int r = 0; r < t->rowCount(); ++r) {
        const auto& a = c.achados[static_cast<std::size_t>(r)];
        auto* gravidade =
            item(QString::fromUtf8(insight::textoGravidade(a.gravidade)), Qt::AlignCenter);
        gravidade->setBackground(corDaGravidade(a.gravidade));
        t->setItem(r, 0, gravidade);
        t->setItem(r, 1, item(texto(a.codigo)));
        t->setItem(r, 2, item(quadros(a)));
        t->setItem(r, 3, item(QString::number(a.quantidade), Qt::AlignRight | Qt::AlignVCenter));
        t->setItem(
            r, 4,
            item(texto(statements::formataValorBR(a.valor)), Qt::AlignRight | Qt::AlignVCenter));
        auto* explicacao = item(texto(a.explicacao));
        explicacao->setToolTip(texto(a.explicacao));
        t->setItem(r, 5, explicacao);
    }
    t->resizeColumnsToContents();
    t->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    t->resizeRowsToContents();
    return t;
}

}  // namespace

JanelaConferencia::JanelaConferencia(insight::Conferencia conferencia, std::string entidade,
                                     QWidget* parent)
    : QDialog(parent), conferencia_(std::move(conferencia)), entidade_(std::move(entidade)) {
    setWindowTitle(QStringLiteral("Conferência"));
    auto* l = new QVBoxLayout(this);
    auto* resumo = new QLabel(texto(insight::resumoConferencia(conferencia_)), this);
    resumo->setObjectName(QStringLiteral("resumoConferencia"));
    l->addWidget(resumo);
    tabela_ = montaTabela(conferencia_, this);
    tabela_->setToolTip(
        QStringLiteral("Clique duas vezes num achado para ver os seus lançamentos"));
    connect(tabela_, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { abreLancamentos(linha); });
    l->addWidget(tabela_, 1);
    // The whole explanation of the finding selected (the table cuts long ones).
    auto* detalhe = new QLabel(this);
    detalhe->setObjectName(QStringLiteral("explicacaoAchado"));
    detalhe->setWordWrap(true);
    detalhe->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(tabela_, &QTableWidget::currentCellChanged, this,
            [this, detalhe](int linha, int, int, int) {
                const bool valida =
                    linha >= 0 && linha < static_cast<int>(conferencia_.achados.size());
                detalhe->setText(
                    valida ? texto(conferencia_.achados[static_cast<std::size_t>(linha)].explicacao)
                           : QString());
            });
    l->addWidget(detalhe);
    if (tabela_->rowCount() > 0) tabela_->setCurrentCell(0, 0);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    exportar_ = new QPushButton(QStringLiteral("Exportar planilha..."), this);
    connect(exportar_, &QPushButton::clicked, this, [this] { exporta(); });
    rodape->addWidget(exportar_);
    continuar_ = new QPushButton(this);
    continuar_->hide();
    connect(continuar_, &QPushButton::clicked, this, &QDialog::accept);
    rodape->addWidget(continuar_);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    rodape->addWidget(fechar);
    l->addLayout(rodape);
    resize(1100, 600);
}

void JanelaConferencia::ofereceContinuar(const QString& texto) {
    continuar_->setText(texto);
    continuar_->show();
}

void JanelaConferencia::abreLancamentos(int linha) {
    if (linha < 0 || linha >= static_cast<int>(conferencia_.achados.size())) return;
    const auto& a = conferencia_.achados[static_cast<std::size_t>(linha)];
    if (a.lancamentos.empty()) return;  // an identity or a date: nothing to list
    insight::Detalhamento d;
    d.lancamentos = a.lancamentos;
    d.total = a.valor;
    JanelaDetalhamento janela(d, texto(a.codigo), conferencia_.de, conferencia_.ate, entidade_,
                              this);
    janela.exec();
}

void JanelaConferencia::gravaPlanilha(const QString& caminho) const {
    const auto quadro = insight::conferenciaComoQuadro(conferencia_);
    exports::gravaPlanilha(caminho.toStdString(), {&quadro}, entidade_);
}

void JanelaConferencia::exporta() {
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString caminho =
        QFileDialog::getSaveFileName(this, QStringLiteral("Exportar planilha"),
                                     QDir(pasta).filePath(QStringLiteral("conferencia.xlsx")),
                                     QStringLiteral("Planilha (*.xlsx)"));
    if (caminho.isEmpty()) return;
    if (!caminho.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        caminho += QStringLiteral(".xlsx");
    gravaPlanilha(caminho);
}

insight::Conferencia confereTrimestre(core::Tdm& dm, int exercicio, int trimestre) {
    auto pedido = exports::pedidoDoTrimestre({}, exercicio, trimestre, 1);
    pedido.tipoQuadro2 = dm.TIPOQ2;
    preparaBase(dm);
    const std::string historico =
        insight::colunaHistoricoConfigurada(core::LerConfiguracao(dm.ambiente()));
    insight::Conferencia c;
    core::interacao().executaEmEspera([&](core::JanelaEspera& espera) {
        espera.texto("Conferindo o diário e os quadros");
        c = insight::confere(dm.Conexao(), pedido, historico);
    });
    return c;
}

void mostraConferencia(core::Tdm& dm, QWidget* pai) {
    QStringList trimestres;
    for (const char* texto : core::kTextosTrimestre) trimestres.push_back(QString::fromUtf8(texto));
    bool ok = false;
    const QString escolhido =
        QInputDialog::getItem(pai, QStringLiteral("Conferência"),
                              QStringLiteral("Trimestre de Referência"), trimestres, 0, false, &ok);
    if (!ok) return;
    const int trimestre = static_cast<int>(trimestres.indexOf(escolhido)) + 1;
    dm.reabreCliente();  // the entity's name as the register has it now
    JanelaConferencia janela(confereTrimestre(dm, dm.ExercicioDaEntidade(), trimestre),
                             nomeDaEntidade(dm), pai);
    janela.exec();
}

QPushButton* botaoConferencia(core::Tdm& dm, QWidget* pai) {
    auto* botao = new QPushButton(QStringLiteral("Conferência"), pai);
    botao->setObjectName(QStringLiteral("btnConferencia"));
    botao->setToolTip(QStringLiteral("Confere o diário e os quadros do trimestre antes do envio"));
    QObject::connect(botao, &QPushButton::clicked, pai, [&dm, pai] {
        try {
            mostraConferencia(dm, pai);
        } catch (...) {
            trataExcecao(std::current_exception());
        }
    });
    return botao;
}

bool ofereceConferencia(core::Tdm& dm, QWidget* pai, int exercicio, int trimestre) {
    if (!core::interacao().pergunta(
            "Conferência", "Conferir o diário e os quadros do trimestre antes de imprimir?", true))
        return true;
    auto conferencia = confereTrimestre(dm, exercicio, trimestre);
    if (conferencia.achados.empty()) return true;
    JanelaConferencia janela(std::move(conferencia), nomeDaEntidade(dm), pai);
    janela.ofereceContinuar(QStringLiteral("Imprimir todos"));
    return janela.exec() == QDialog::Accepted;
}

}  // namespace edumetra::ui
