#pragma once
// The Quadro 2 parameter dialog: where the forecasts of Quadro 2 come from, kept in
// NUVA.INI as [EDUMETRA] QUADRO2 ("O" budget, "C" collection schedule).

#include <QDialog>

#include "core/Ambiente.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace edumetra::ui {

class TfrmParamentros : public QDialog {
public:
    explicit TfrmParamentros(core::Ambiente ambiente, QWidget* parent = nullptr);

    // Selects the stored choice: "O" or empty is "por Orçamento", anything else
    // "por Cronograma de Arrecadação". Runs once per opening (minimising and restoring keeps
    // what the user chose).
    void FormShow();
    // "Sair": writes the choice ("O" or "C") and closes. A failure to write is reported
    // and the dialog stays open.
    void Button1Click();

    QGroupBox* rgPrevisao = nullptr;
    QRadioButton* rbOrcamento = nullptr;
    QRadioButton* rbCronograma = nullptr;
    QPushButton* Button1 = nullptr;

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    core::Ambiente ambiente_;
    bool preparado_ = false;  // FormShow ran for this opening
};

}  // namespace edumetra::ui
