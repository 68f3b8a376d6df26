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
}  // namespace edumetra::core

namespace edumetra::ui {

class PainelElidido;
class TFrmImprime;

// The status panel of the fiscal year and the database.
inline constexpr int kPainelBase = 5;

inline constexpr const char* kCaptionPrincipal = "Módulo de Ensino - {PCASP}";

// The name the status bar shows for the user: command-line position 3, else the session's
// user name, else the login.
std::string nomeDoUsuario(const core::Sessao& sessao);

// The suite maker's text of the last status panel: EDUMETRA_TEXTO_FABRICANTE, else
// "Zelorin Sistemas".
QString textoFabricante();

// The main window's caption: the design caption with the modification date and time of the
// running program's own file (regional format) and the program's version; the design caption
// alone when that file cannot be read.
QString captionPrincipal(const QString& arquivoPrograma);

// "Exercício 2024 - Servidor srv01, /dados/ARQ2024/NUVA2024.FDB", or "... - Arquivo <path>"
// for a database opened as a file: the database parameter of the main connection, split at the
// configured server's name when it begins with it.
QString textoExercicioEBase(const std::string& exercicio, const std::string& servidor,
                            const std::string& DataBase);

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
    // (computed in the wait window with "Cancelar"; a failure is reported, and after a cancel
    // or a failure nothing opens).
    void btnPainelClick();
    // Closes the active child window, else the main window.
    void SpeedButton1Click();
    // The signature configuration, on the entity of the given code (empty: the first entry).
    void AcDefineAssinaExecute(const std::string& CodEMP = {});
    void ConfiguraoparaoQuadro21Click();

    // Notes on the first status panel what a database preparation did: the ledger entries it
    // completed, or the line of a skipped preparation (kept until the program ends).
    void anotaPreparacao(const statements::Preparacao& preparacao);

    // The status panels: 0 the program's note, 1 entity name, 2 user, 3 version, 4 maker,
    // kPainelBase the fiscal year and the database (shown after the entity). Each shows its
    // text whole where there is room, elided in the middle where not, and whole in its tooltip.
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
    PainelElidido* paineis_[6] = {};
};

}  // namespace edumetra::ui
