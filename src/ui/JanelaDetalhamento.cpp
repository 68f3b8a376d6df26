/*
 * Shows where a statement value comes from, as a sortable read-only table of either ledger entries
 * or component lines, with a total and an export to a spreadsheet. The constructor chooses one of
 * the two layouts and fills the table before sorting is turned on. Each cell carries a sort key
 * apart from its text, and component rows also carry their index, so a double click finds the
 * right component in any order. The export is built from the stored detail, not from the table, so
 * the user's sorting does not affect it.
 */
#include "ui/JanelaDetalhamento.h"
#include "ui/TamanhoNaTela.h"

#include <optional>

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/funcoes.h"
#include "export/PlanilhaQuadros.h"
#include "insight/DetalhamentoComoQuadro.h"
#include "statements/FormatoValor.h"

namespace edumetra::ui {

namespace {

// A cell that sorts by its value (amounts, entry numbers, dates), not by its text.
class Celula : public QTableWidgetItem {
public:
    // The key sits in Qt::UserRole, where operator< reads it. The flags leave out editing, so the
    // cells can be selected but not changed.
    Celula(const QString& texto, const QVariant& chave, Qt::Alignment alinhamento)
        : QTableWidgetItem(texto) {
        setData(Qt::UserRole, chave);
        setTextAlignment(alinhamento);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // Numbers are compared as numbers only when both keys have the same type; anything else falls
    // back to locale-aware text. Amounts of 9 and 10 therefore sort as 9.0 before 10.0, where
    // their texts would put the "1" first.
    bool operator<(const QTableWidgetItem& outra) const override {
        const QVariant a = data(Qt::UserRole), b = outra.data(Qt::UserRole);
        if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
            return a.toDouble() < b.toDouble();
        if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong)
            return a.toLongLong() < b.toLongLong();
        return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    }
};

// One role past the sort key, so that storing the index does not overwrite what operator<
// compares.
constexpr int kIndiceComponente = Qt::UserRole + 1;

const Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;

Celula* texto(const std::string& s) {
    return new Celula(QString::fromStdString(s), QString::fromStdString(s), kEsquerda);
}
Celula* valor(double v) {
    return new Celula(QString::fromStdString(statements::formataValorBR(v)), v, kDireita);
}
Celula* inteiro(long long n) { return new Celula(QString::number(n), n, kDireita); }
// The entry's key; an empty cell when the ledger has none.
Celula* chave(const std::optional<std::int64_t>& n) {
    // The empty cell still gets a long long key of 0, so it is compared as a number with the other
    // cells of its column.
    return n ? inteiro(*n) : new Celula(QString(), 0LL, kDireita);
}
// The key is year, month and day padded with zeros: 5 March 2024 becomes "20240305". With fixed
// widths, text order is also date order, whatever the displayed format.
Celula* data(const db::Date& d) {
    return new Celula(QString::fromStdString(core::TextoData(d)),
                      QStringLiteral("%1%2%3")
                          .arg(d.year, 4, 10, QChar('0'))
                          .arg(d.month, 2, 10, QChar('0'))
                          .arg(d.day, 2, 10, QChar('0')),
                      kEsquerda);
}

// Must run while sorting is off: in a sorted table, setting one cell can move the row, and the
// remaining cells would land in another entry's row. The table takes ownership of the cells
// through setItem.
void preencheLancamentos(QTableWidget& t, const insight::Detalhamento& d) {
    t.setColumnCount(8);
    t.setHorizontalHeaderLabels(
        {"Data", "Lançamento", "Conta", "Código", "Histórico", "Débito", "Crédito", "Valor"});
    t.setRowCount(static_cast<int>(d.lancamentos.size()));
    for (int r = 0; r < t.rowCount(); ++r) {
        const auto& l = d.lancamentos[r];
        QTableWidgetItem* itens[] = {data(l.data),     chave(l.numero),    texto(l.conta),
                                     texto(l.codigo),  texto(l.historico), valor(l.debito),
                                     valor(l.credito), valor(l.valor)};
        for (int c = 0; c < 8; ++c) t.setItem(r, c, itens[c]);
    }
}

// The lines by their statement, their own caption and the column's caption (the internal
// names only where a column has no caption).
void preencheComponentes(QTableWidget& t, const insight::Detalhamento& d) {
    t.setColumnCount(5);
    t.setHorizontalHeaderLabels({"Quadro", "Linha", "Coluna", "Título", "Valor"});
    t.setRowCount(static_cast<int>(d.componentes.size()));
    for (int r = 0; r < t.rowCount(); ++r) {
        const auto& c = d.componentes[r];
        // The value shown is the component's contribution, factor included: a factor of -1 on 250
        // appears as -250.
        QTableWidgetItem* itens[] = {texto("QUADRO " + c.quadro),
                                     inteiro(static_cast<long long>(c.linha)),
                                     texto(c.tituloColuna.empty() ? c.coluna : c.tituloColuna),
                                     texto(c.titulo), valor(c.fator * c.valor)};
        // Kept in column 0 because abreComponenteDaLinha reads it from there; the index refers to
        // d.componentes.
        itens[0]->setData(kIndiceComponente, r);  // the row's component, whatever the sorting
        for (int k = 0; k < 5; ++k) t.setItem(r, k, itens[k]);
    }
}

}  // namespace

JanelaDetalhamento::JanelaDetalhamento(const insight::Detalhamento& detalhe, const QString& titulo,
                                       const db::Date& de, const db::Date& ate,
                                       std::string entidade, QWidget* parent)
    : QDialog(parent),
      detalhe_(detalhe),
      titulo_(titulo),
      de_(de),
      ate_(ate),
      entidade_(std::move(entidade)) {
    setObjectName(QStringLiteral("JanelaDetalhamento"));
    setWindowTitle(QStringLiteral("Detalhamento - ") + titulo);
    auto* l = new QVBoxLayout(this);
    // Entries take precedence: components are listed only when there are no entries. With both
    // empty, the entries layout is shown with no rows.
    const bool componentes = detalhe.lancamentos.empty() && !detalhe.componentes.empty();
    auto* cabecalho = new QLabel(
        QStringLiteral("<b>%1</b><br>%2")
            .arg(titulo.toHtmlEscaped(),
                 componentes
                     ? QStringLiteral(
                           "Linhas que compõem o valor (cada uma se detalha no seu quadro, "
                           "pela linha e coluna indicadas)")
                     : QStringLiteral("Lançamentos do diário até %1, com o valor no sinal em que "
                                      "entram na linha")
                           .arg(QString::fromStdString(core::TextoData(ate)))),
        this);
    l->addWidget(cabecalho);
    tabela_ = new QTableWidget(this);
    tabela_->setObjectName(QStringLiteral("tabelaDetalhamento"));
    tabela_->verticalHeader()->hide();
    componentes_ = componentes;
    if (componentes)
        preencheComponentes(*tabela_, detalhe);
    else
        preencheLancamentos(*tabela_, detalhe);
    connect(tabela_, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { abreComponenteDaLinha(linha); });
    // Turned on only after the filling, for the reason given at preencheLancamentos.
    tabela_->setSortingEnabled(true);
    tabela_->resizeColumnsToContents();
    // Counted from zero, column 3 is "Título" in the components layout and column 4 is "Histórico"
    // in the entries layout; the longest texts get the spare width.
    tabela_->horizontalHeader()->setSectionResizeMode(componentes ? 3 : 4,
                                                      QHeaderView::Stretch);  // caption or history
    l->addWidget(tabela_, 1);

    auto* rodape = new QHBoxLayout;
    // The amount is the detail's own total, not a sum over the rows; only the count follows the
    // chosen layout.
    total_ =
        new QLabel(QStringLiteral("<b>Total: %1</b> (%2 %3)")
                       .arg(QString::fromStdString(statements::formataValorBR(detalhe.total)))
                       .arg(componentes ? detalhe.componentes.size() : detalhe.lancamentos.size())
                       .arg(componentes ? QStringLiteral("linhas") : QStringLiteral("lançamentos")),
                   this);
    total_->setObjectName(QStringLiteral("rotuloTotal"));
    rodape->addWidget(total_, 1);
    exportar_ = new QPushButton(QStringLiteral("Exportar planilha..."), this);
    connect(exportar_, &QPushButton::clicked, this, [this] { exporta(); });
    rodape->addWidget(exportar_);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    rodape->addWidget(fechar);
    l->addLayout(rodape);
    ajustaATela(*this, QSize(1000, 600));
}

// Until a function is set here, double clicks do nothing. The hint is given only in the components
// layout, the one in which a row can be opened.
void JanelaDetalhamento::defineAbreComponente(
    std::function<void(const insight::Componente&)> abre) {
    abreComponente_ = std::move(abre);
    if (componentes_ && abreComponente_)
        tabela_->setToolTip(
            QStringLiteral("Clique duas vezes numa linha para ver de onde vem o seu valor"));
}

// linha is the row as currently sorted, so it cannot index the components directly. If component 4
// has been sorted to the top, linha is 0 but the stored index is 4, and componentes[4] is opened.
// The index is checked against the list before use.
void JanelaDetalhamento::abreComponenteDaLinha(int linha) {
    const QTableWidgetItem* primeira = tabela_->item(linha, 0);
    if (!componentes_ || !abreComponente_ || !primeira) return;
    const int indice = primeira->data(kIndiceComponente).toInt();
    if (indice >= 0 && indice < static_cast<int>(detalhe_.componentes.size()))
        abreComponente_(detalhe_.componentes[static_cast<std::size_t>(indice)]);
}

// The writer takes a list of pointers to statements; here it holds one, to a local that lives
// until the call returns.
void JanelaDetalhamento::gravaPlanilha(const QString& caminho) const {
    const auto quadro = insight::detalhamentoComoQuadro(detalhe_, titulo_.toStdString(), de_, ate_);
    exports::gravaPlanilha(caminho.toStdString(), {&quadro}, entidade_);
}

void JanelaDetalhamento::exporta() {
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString caminho =
        QFileDialog::getSaveFileName(this, QStringLiteral("Exportar planilha"),
                                     QDir(pasta).filePath(QStringLiteral("detalhamento.xlsx")),
                                     QStringLiteral("Planilha (*.xlsx)"));
    // An empty path means that the user cancelled the dialog.
    if (caminho.isEmpty()) return;
    // "valores" becomes "valores.xlsx", while "valores.XLSX" is kept because the test ignores
    // case.
    if (!caminho.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        caminho += QStringLiteral(".xlsx");
    gravaPlanilha(caminho);
}

}  // namespace edumetra::ui
