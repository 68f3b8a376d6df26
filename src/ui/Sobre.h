#pragma once
// The program's version on the command line ("edumetra --version") and the "Sobre" box.

#include <QString>

class QWidget;

namespace edumetra::core {
class Tdm;
}

namespace edumetra::ui {

// "edumetra 1.0.0.1"
QString textoVersao();

// Whether the command line asks only for the version: "edumetra --version".
bool pedeVersao(int argc, char** argv);

// The box's lines: version, build date, Firebird client and server versions, the database
// in use and the configuration file read. A server version that cannot be read says so.
QString textoSobre(core::Tdm& dm);

void mostraSobre(QWidget* pai, core::Tdm& dm);

}  // namespace edumetra::ui
