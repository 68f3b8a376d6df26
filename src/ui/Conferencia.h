#pragma once
// The window "Conferência": the findings of the pre-submission checks for a period (severity,
// statements, number of entries, amount and explanation), a double-click shows a finding's
// entries in the drill-down window, and "Exportar planilha..." writes the findings and their
// entries as a workbook.

#include <string>

#include <QDialog>

#include "insight/Conferencia.h"

class QPushButton;
class QTableWidget;

namespace edumetra::core {
class Tdm;
}

namespace edumetra::ui {

class JanelaConferencia : public QDialog {
public:
    JanelaConferencia(insight::Conferencia conferencia, std::string entidade,
                      QWidget* parent = nullptr);

    QTableWidget* tabela() const { return tabela_; }
    QPushButton* botaoExportar() const { return exportar_; }
    QPushButton* botaoContinuar() const { return continuar_; }
    // Writes the workbook to the path (errors leave by exceptions).
    void gravaPlanilha(const QString& caminho) const;
    // Opens the drill-down window with the entries of the finding on that row (from 0).
    void abreLancamentos(int linha);
    // Shows "Continuar" (accepts the dialog) beside "Fechar" (rejects it), for a caller that
    // goes on only when the user says so.
    void ofereceContinuar(const QString& texto);

private:
    void exporta();

    insight::Conferencia conferencia_;
    std::string entidade_;
    QTableWidget* tabela_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QPushButton* continuar_ = nullptr;
};

// Runs the checks of the quarter on the main connection (after the database preparation) in
// the wait window and answers them.
insight::Conferencia confereTrimestre(core::Tdm& dm, int exercicio, int trimestre);

// From the statement list: asks for the quarter and shows the window.
void mostraConferencia(core::Tdm& dm, QWidget* pai);

// The statement list's button "Conferência" (object name "btnConferencia"), which runs
// mostraConferencia; errors reach the application's error handling.
QPushButton* botaoConferencia(core::Tdm& dm, QWidget* pai);

// Before "Imprimir todos": offers to check the quarter first; answers whether to go on
// printing (yes when the user declines the check, or continues after seeing the findings).
bool ofereceConferencia(core::Tdm& dm, QWidget* pai, int exercicio, int trimestre);

}  // namespace edumetra::ui
