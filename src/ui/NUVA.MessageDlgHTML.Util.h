#pragma once
// The HTML message dialog: a message written in HTML shown in a text browser, with the
// message kind's icon in a white strip at the left and an OK button at the bottom.
// The line estimate, the size and the document are plain functions so they can be checked
// without showing anything.

#include <string>
#include <string_view>

#include <QDialog>
#include <QSize>

#include "core/Interacao.h"

class QLabel;
class QTextBrowser;

namespace edumetra::ui {

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2).
int arredondaPar(double valor);

// Non-overlapping occurrences of marcador in texto (case-sensitive).
int contaOcorrencias(std::string_view texto, std::string_view marcador);

// Estimated number of text lines of an HTML message, from its line-breaking markers.
int estimativaLinhas(std::string_view texto);

// The dialog's client size for the text on a work area alturaAreaTrabalho pixels high.
// alturaMoldura is what the window's frame adds to the client height (title bar, borders).
QSize tamanhoDialogo(std::string_view texto, int alturaAreaTrabalho, int alturaMoldura = 0);

// The document shown: the text wrapped in a complete HTML page (lines ended by CR LF),
// or the text as it is when it already has a "<body>".
std::string documentoHtml(std::string_view texto);

// The caption of the standard message box of a kind ("Aviso", "Erro", ...).
QString tituloDoTipo(core::TipoMensagem tipo);

// The dialog itself. Show builds one, shows it modally and frees it.
class TNUVAMsgDlgHTMLUtil : public QDialog {
public:
    TNUVAMsgDlgHTMLUtil(const std::string& ACorpoMsg, core::TipoMensagem ATipo,
                        QWidget* parent = nullptr, const QString& titulo = {});

    // Shows ACorpoMsg in the dialog, modally; answers 0.
    static int Show(const std::string& ACorpoMsg, core::TipoMensagem ATipo,
                    const QString& titulo = {});

    QTextBrowser* navegador() const { return navegador_; }
    QLabel* icone() const { return icone_; }

private:
    QWidget* criaPainelEsquerdo(core::TipoMensagem tipo);
    QWidget* criaPainelInferior();
    void dimensiona(const std::string& texto);

    QTextBrowser* navegador_ = nullptr;
    QLabel* icone_ = nullptr;
};

}  // namespace edumetra::ui
