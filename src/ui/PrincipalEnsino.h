#pragma once
// The main window: a multiple-document frame with the top bar, the side menu whose button
// "&Demonstrativos" opens the statement list, the menu of settings and the status bar.

#include <functional>
#include <string>

#include <QMainWindow>

#include "statements/PreparacaoCalculo.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace edumetra::core {
class Tdm;
struct Sessao;
}

namespace edumetra::ui {

class TFrmImprime;

inline constexpr const char* kCaptionPrincipal = "Módulo de Ensino - {PCASP}";

// The name the status bar shows for the user: command-line position 3, else the session's
// user name, else the login.
std::string nomeDoUsuario(const core::Sessao& sessao);

// The suite maker's text of the last status panel: EDUMETRA_TEXTO_FABRICANTE, else
// "Zelorin Sistemas".
QString textoFabricante();

// The main window's caption: the design caption, or, when the program file named
// "Edumetra2024.exe" lies in pastaPrograma, the caption with its modification date and time
// (regional format) and the program's version.
QString captionPrincipal(const std::string& pastaPrograma);

// What opens the signature configuration instead of the dialog itself (tests replace it); it
// receives the entity code to open on (empty: the first entry).
using DialogoAssinaturas = std::function<void(QWidget* pai, const std::string& CodEMP)>;
void definirDialogoAssinaturas(DialogoAssinaturas dialogo);

class TFrmPrincipalEnsino : public QMainWindow {
public:
    explicit TFrmPrincipalEnsino(core::Tdm& dm, QWidget* parent = nullptr);
    ~TFrmPrincipalEnsino() override;

    // Caption, status bar and layout suffix (runs when the window is shown).
    void FormShow();
    // The database preparation (the bank-account fix-up when needed, preparaBase), then the
    // statement list as a maximized child window. A failing preparation is reported and the
    // list is not opened.
    void btnAnexosClick();
    // The panel of the legal minimums of the entity's fiscal year as a maximized child window
    // (computed with the wait cursor; a failure is reported and nothing opens).
    void btnPainelClick();
    // Closes the active child window, else the main window.
    void SpeedButton1Click();
    // The signature configuration, on the entity of the given code (empty: the first entry).
    void AcDefineAssinaExecute(const std::string& CodEMP = {});
    void ConfiguraoparaoQuadro21Click();

    // Notes on the first status panel what a database preparation did: the ledger entries it
    // completed, or the line of a skipped preparation (kept until the program ends).
    void anotaPreparacao(const statements::Preparacao& preparacao);

    // The five status panels, left to right: empty, entity name, user, version, maker.
    QLabel* painelStatus(int indice) const;
    // " - Planilha - Versão " + the fiscal year, appended by the period dialog to each
    // report's layout caption.
    const QString& sufixoVersao() const { return sufixoVersao_; }
    QMdiArea* areaFilhas() const { return mdiArea_; }

    QToolButton* btnAnexos = nullptr;
    QToolButton* btnPainel = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QAction* AcDefineAssina = nullptr;
    QAction* ConfiguraoparaoQuadro21 = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* montaTopo();
    QWidget* montaMenuLateral();
    void abreFilha(QWidget* conteudo);
    void montaMenu();
    void montaStatusBar();
    void preencheStatusBar();
    QMdiSubWindow* filhaAtiva() const;

    core::Tdm& dm_;
    std::string login_;
    QString sufixoVersao_;
    QMdiArea* mdiArea_ = nullptr;
    QLabel* paineis_[5] = {};
};

}  // namespace edumetra::ui
