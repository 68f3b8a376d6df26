#pragma once
// The desktop program's start-up: application, interaction, main data module, session and
// main window, in that order, then the event loop.
//
// Environment: EDUMETRA_INI_DIR names the folder of NUVA.INI (read by the configuration);
// EDUMETRA_SAIR_APOS_INICIAR=1 closes the main window as soon as it is shown (smoke runs);
// EDUMETRA_MENSAGENS_STDERR=1 writes messages to standard error instead of showing boxes.

namespace edumetra::ui {

// Whether EDUMETRA_SAIR_APOS_INICIAR is "1".
bool sairAposIniciar();

// Runs the program; answers the process's exit status (non-zero when the database of the
// installation is missing or start-up fails).
int executaPrograma(int argc, char** argv);

}  // namespace edumetra::ui
