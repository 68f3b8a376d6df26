#pragma once
// Qt's own texts (the print and file dialogs, the context menu of text fields, the buttons of
// standard boxes) in Brazilian Portuguese: Qt's translation files of the installation
// (package qt6-translations-l10n). The regional formats stay the system's.

class QCoreApplication;

namespace edumetra::ui {

// Installs the translations on the application; false when Qt's Portuguese translation is not
// installed (the program goes on with Qt's English texts).
bool carregaTraducoesQt(QCoreApplication& aplicacao);

}  // namespace edumetra::ui
