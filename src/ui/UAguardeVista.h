#pragma once
// The wait window: a small borderless window shown while a long task runs, with the busy
// cursor on while it is visible and an optional progress bar.

#include <functional>

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace edumetra::ui {

class TfrmAguardeVista : public QWidget {
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);
    ~TfrmAguardeVista() override;

    // 99 asks for the progress bar (shown when its maximum exceeds 1).
    int Tag = 0;

    QLabel* Img = nullptr;         // the full-size picture
    QLabel* Image1 = nullptr;      // the small picture at the top left
    QLabel* lblCaption = nullptr;  // "Aguarde..."
    QLabel* Lmens1 = nullptr;      // the task's own line, "..." at first
    QProgressBar* Progress = nullptr;
    QPushButton* btnCancelar = nullptr;  // shown once the task offers to stop

    // Shows "Cancelar": a click, or Esc, runs `cancela` once and the line says "Cancelando...".
    void defineCancelar(std::function<void()> cancela);

    // Shows the window and lets it paint before the caller goes on with its work.
    void Exibe();

    // The pictures, drawn in code (the application's own emblem).
    static QPixmap imagemFundo();
    static QPixmap imagemEmblema();

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    void restauraCursor();
    void cancela();
    void posicionaTexto();
    std::function<void()> cancela_;
    bool cursorDefinido_ = false;
};

// The wait window in use, if any; cleared when that window is destroyed.
extern TfrmAguardeVista* frmAguardeVista;

}  // namespace edumetra::ui
