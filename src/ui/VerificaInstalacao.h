#pragma once
// "Verificar instalação": the installation check's report in a window, with its verdict on top.

#include <QDialog>

namespace edumetra::core {
class Tdm;
}
namespace edumetra::diagnostics {
struct Diagnostico;
}

class QPlainTextEdit;
class QLabel;

namespace edumetra::ui {

class JanelaVerificaInstalacao : public QDialog {
public:
    JanelaVerificaInstalacao(const diagnostics::Diagnostico& diagnostico,
                             QWidget* parent = nullptr);

    QLabel* resultado = nullptr;
    QPlainTextEdit* relatorio = nullptr;
};

// Runs the check on the program's installation and session (wait cursor) and opens the window
// (deleted when closed). Returns it.
JanelaVerificaInstalacao* abreVerificacao(QWidget* pai, core::Tdm& dm);

}  // namespace edumetra::ui
