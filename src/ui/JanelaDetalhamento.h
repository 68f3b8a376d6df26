#pragma once
// The window of a drill-down: the ledger entries (or the lines) behind one amount of a
// statement, sortable by any column, their total, and "Exportar planilha..." (XLSX, the
// workbook of the statement exports).

#include <functional>
#include <string>

#include <QDialog>

#include "insight/Detalhamento.h"
#include "platform/db/Value.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace edumetra::ui {

class JanelaDetalhamento : public QDialog {
public:
    JanelaDetalhamento(const insight::Detalhamento& detalhe, const QString& titulo,
                       const db::Date& de, const db::Date& ate, std::string entidade,
                       QWidget* parent = nullptr);

    QTableWidget* tabela() const { return tabela_; }
    QLabel* rotuloTotal() const { return total_; }
    QPushButton* botaoExportar() const { return exportar_; }
    // Writes the workbook to the path (errors leave by exceptions).
    void gravaPlanilha(const QString& caminho) const;
    // What double-clicking one of the lines an amount is made of does (nothing until set).
    void defineAbreComponente(std::function<void(const insight::Componente&)> abre);

private:
    void exporta();
    void abreComponenteDaLinha(int linha);

    insight::Detalhamento detalhe_;
    QString titulo_;
    db::Date de_, ate_;
    std::string entidade_;
    QTableWidget* tabela_ = nullptr;
    QLabel* total_ = nullptr;
    QPushButton* exportar_ = nullptr;
    bool componentes_ = false;  // the table lists lines, not ledger entries
    std::function<void(const insight::Componente&)> abreComponente_;
};

}  // namespace edumetra::ui
