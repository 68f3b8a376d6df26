#include "ui/PainelMinimos.h"

#include <cmath>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "insight/SaidaPainel.h"

namespace edumetra::ui {

namespace {

// One colour per minimum, shared by its table line and its two chart lines.
const QColor kCores[] = {QColor(0, 114, 178), QColor(213, 94, 0), QColor(0, 158, 115),
                         QColor(204, 121, 167), QColor(120, 94, 240)};

QColor corDaSituacao(insight::Situacao s) {
    switch (s) {
    case insight::Situacao::Cumprido: return QColor(198, 239, 206);
    case insight::Situacao::EmRisco: return QColor(255, 235, 156);
    case insight::Situacao::NaoCumprido: break;
    }
    return QColor(255, 199, 206);
}

QTableWidgetItem* item(const QString& texto,
                       Qt::Alignment alinhamento = Qt::AlignRight | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(texto);
    i->setTextAlignment(alinhamento);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return i;
}

QString percentual(std::optional<double> v) {
    return QString::fromStdString(insight::textoPercentual(v));
}

QTableWidget* montaTabela(const insight::Painel& painel, QWidget* pai) {
    auto* t = new QTableWidget(static_cast<int>(painel.indicadores.size()), 7, pai);
    t->setObjectName(QStringLiteral("tabelaMinimos"));
    t->setHorizontalHeaderLabels(
        {QStringLiteral("Mínimo legal"), QStringLiteral("Mínimo"),
         QStringLiteral("Até %1/%2").arg(painel.mes, 2, 10, QChar('0')).arg(painel.exercicio),
         QStringLiteral("Projeção 31/12"), QStringLiteral("Situação"),
         QStringLiteral("Falta aplicar até 31/12"), QStringLiteral("Por mês")});
    t->verticalHeader()->hide();
    for (int r = 0; r < t->rowCount(); ++r) {
        const auto& ind = painel.indicadores[r];
        auto* titulo = item(QString::fromStdString(ind.titulo), Qt::AlignLeft | Qt::AlignVCenter);
        titulo->setForeground(kCores[r % 5]);
        t->setItem(r, 0, titulo);
        t->setItem(r, 1, item(percentual(ind.minimo)));
        t->setItem(r, 2, item(percentual(ind.percentual)));
        t->setItem(r, 3, item(percentual(ind.projecao)));
        auto* situacao =
            item(QString::fromUtf8(insight::textoSituacao(ind.situacao)), Qt::AlignCenter);
        situacao->setBackground(corDaSituacao(ind.situacao));
        t->setItem(r, 4, situacao);
        t->setItem(r, 5, item(QString::fromStdString(insight::textoValor(ind.falta))));
        t->setItem(r, 6, item(QString::fromStdString(insight::textoValor(ind.ritmoMensal))));
    }
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->resizeColumnsToContents();
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->setFixedHeight(t->horizontalHeader()->height() + t->rowCount() * t->rowHeight(0) + 4);
    return t;
}

}  // namespace

QString nomeDoMes(int mes) {
    static const char* const kMeses[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                         "jul", "ago", "set", "out", "nov", "dez"};
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(kMeses[mes - 1]) : QString();
}

namespace {

QChartView* montaGrafico(const insight::Painel& painel, QWidget* pai) {
    auto* chart = new QChart;
    chart->setTitle(
        QStringLiteral("Percentual acumulado no exercício, mês a mês, e o mínimo de cada um"));
    auto* eixoX = new QCategoryAxis;
    eixoX->setRange(1, 12);
    eixoX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int mes = 1; mes <= 12; ++mes) eixoX->append(nomeDoMes(mes), mes);
    eixoX->setTitleText(QStringLiteral("Mês"));
    auto* eixoY = new QValueAxis;
    double maximo = 100;
    for (const auto& ind : painel.indicadores)
        for (const auto& v : ind.mensal)
            if (v) maximo = std::max(maximo, *v);
    eixoY->setRange(0, std::ceil(maximo / 10) * 10);
    eixoY->setLabelFormat(QStringLiteral("%.0f %%"));
    chart->addAxis(eixoX, Qt::AlignBottom);
    chart->addAxis(eixoY, Qt::AlignLeft);
    for (std::size_t i = 0; i < painel.indicadores.size(); ++i) {
        const auto& ind = painel.indicadores[i];
        auto* serie = new QLineSeries;
        serie->setName(QString::fromStdString(ind.titulo));
        for (std::size_t m = 0; m < ind.mensal.size(); ++m)
            if (ind.mensal[m]) serie->append(static_cast<double>(m + 1), *ind.mensal[m]);
        serie->setPen(QPen(kCores[i % 5], 2.5));
        auto* minimo = new QLineSeries;
        minimo->append(1, ind.minimo);
        minimo->append(12, ind.minimo);
        minimo->setPen(QPen(kCores[i % 5], 1.2, Qt::DashLine));
        for (auto* s : {serie, minimo}) {
            chart->addSeries(s);
            s->attachAxis(eixoX);
            s->attachAxis(eixoY);
        }
        chart->legend()->markers(minimo).front()->setVisible(false);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, pai);
    view->setObjectName(QStringLiteral("graficoMinimos"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(320);
    return view;
}

}  // namespace

JanelaPainelMinimos::JanelaPainelMinimos(const insight::Painel& painel, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("JanelaPainelMinimos"));
    setWindowTitle(QStringLiteral("Mínimos legais do exercício de %1").arg(painel.exercicio));
    auto* l = new QVBoxLayout(this);
    auto* titulo = new QLabel(
        QStringLiteral(
            "<b>Mínimos legais do exercício de %1</b> — janeiro a %2/%1 (despesa liquidada)")
            .arg(painel.exercicio)
            .arg(painel.mes, 2, 10, QChar('0')),
        this);
    l->addWidget(titulo);
    tabela_ = montaTabela(painel, this);
    l->addWidget(tabela_);
    // The chart keeps a readable size: a small window scrolls it instead of squeezing it.
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("rolagemGrafico"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    QChartView* grafico = montaGrafico(painel, rolagem);
    grafico->setMinimumWidth(640);
    rolagem->setWidget(grafico);
    l->addWidget(rolagem, 1);
    auto* explicacao =
        new QLabel(QString::fromStdString(insight::explicacaoProjecao(painel)), this);
    explicacao->setObjectName(QStringLiteral("explicacaoProjecao"));
    explicacao->setWordWrap(true);
    l->addWidget(explicacao);
}

}  // namespace edumetra::ui
