#pragma once
// The statement list: nine fixed rows; a click opens the period dialog of the statement
// (the ticked row with the lowest index, Quadro 1 when none is ticked). Under the list, a
// help button and the link to the audit court's download page of the statement spreadsheet.
//
// The page's address is a setting: the environment variable EDUMETRA_URL_PLANILHA, else
// [EDUMETRA] URL_PLANILHA of NUVA.INI, else the audit court's Audesp page.

#include <functional>
#include <memory>

#include <QTreeWidget>
#include <QWidget>

#include "core/Ambiente.h"
#include "ui/FabricaModulos.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace edumetra::core {
class Tdm;
}

class QUrl;

namespace edumetra::ui {

class TFrmQuadroGeral;

inline constexpr const char* kEnderecoPlanilhaPadrao = "https://www.tce.sp.gov.br/audesp";

// Said when no browser opened the download page.
std::string mensagemSemNavegador(const QString& endereco);

// The download page's address (see above).
QString enderecoPlanilha(const core::Ambiente& ambiente);

// The list control: reports every left click after the control handled it (a click on a
// check box has toggled it by then), with the row clicked or nullptr for the empty part; Enter
// and Space report the current row, selected.
class ListaQuadros : public QTreeWidget {
public:
    explicit ListaQuadros(QWidget* parent = nullptr) : QTreeWidget(parent) {}
    std::function<void(QTreeWidgetItem*)> aoClicar;

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

class TFrmImprime : public QWidget {
public:
    // sufixoVersao is handed to each period dialog.
    TFrmImprime(core::Tdm& dm, QString sufixoVersao, QWidget* parent = nullptr);
    ~TFrmImprime() override;

    // Ticks the clicked row, opens a new period dialog for the first ticked row, then unticks
    // every row and closes the dialog. A click on the empty part of the list opens nothing.
    void ListView1Click(QTreeWidgetItem* clicado);

    // The row index of the first ticked row; -1 when none.
    int primeiraMarcada() const;

    ListaQuadros* ListView1 = nullptr;
    QToolButton* btnAjuda = nullptr;
    QPushButton* btnImprimirTodos = nullptr;  // every statement of a quarter in one preview
    QLabel* lnkPlanilha = nullptr;

    // How the period dialog is shown (modally, by default) and how it creates modules
    // (the program's own when empty); tests replace them.
    std::function<void(TFrmQuadroGeral&)> exibeDialogo;
    FabricaModulo fabrica;
    // Opens an address in the browser (QDesktopServices::openUrl); false when none opened it.
    std::function<bool(const QUrl&)> abreEndereco;

    // The link's action: opens the download page, or says where it is when no browser could.
    void abrePlanilha(const QString& endereco);

    TFrmQuadroGeral* dialogo() const { return dialogo_.get(); }

private:
    void montaLista();
    QWidget* montaRodape();
    void mostraAjuda();

    core::Tdm& dm_;
    QString sufixoVersao_;
    std::unique_ptr<TFrmQuadroGeral> dialogo_;
};

// The list in use, if any; cleared when that list is destroyed.
extern TFrmImprime* FrmImprime;

}  // namespace edumetra::ui
