#pragma once
// The main window's "Ajuda" menu: "Verificar instalação" and "Sobre o Edumetra".

class QMainWindow;

namespace edumetra::core {
class Tdm;
}

namespace edumetra::ui {

// Adds the menu to the window's menu bar; its actions are named "AcVerificaInstalacao" and
// "AcSobre".
void montaMenuAjuda(QMainWindow& janela, core::Tdm& dm);

}  // namespace edumetra::ui
