#include "ui/MenuAjuda.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/Sobre.h"
#include "ui/VerificaInstalacao.h"

namespace edumetra::ui {

void montaMenuAjuda(QMainWindow& janela, core::Tdm& dm) {
    QMenu* menu = janela.menuBar()->addMenu(QStringLiteral("Aj&uda"));
    QAction* verifica = menu->addAction(QStringLiteral("&Verificar instalação"));
    verifica->setObjectName(QStringLiteral("AcVerificaInstalacao"));
    QObject::connect(verifica, &QAction::triggered, &janela,
                     [&janela, &dm] { abreVerificacao(&janela, dm); });
    QAction* sobre = menu->addAction(QStringLiteral("&Sobre o Edumetra"));
    sobre->setObjectName(QStringLiteral("AcSobre"));
    QObject::connect(sobre, &QAction::triggered, &janela,
                     [&janela, &dm] { mostraSobre(&janela, dm); });
}

}  // namespace edumetra::ui
