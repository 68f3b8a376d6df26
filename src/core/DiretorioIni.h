#pragma once
// Where the configuration file lives: the program's folder (or the override
// folder), or under terminal services a per-user copy of it.

#include <string>
#include <string_view>

#include "core/Ambiente.h"

namespace edumetra::core {

// The folder of the configuration file to use, with its closing separator;
// callers append the file name themselves: DiretorioIni("NUVA.INI") + "NUVA.INI".
// Reads NUVA.INI of the program's folder (or the override folder, which then
// takes the program folder's place in every step) to see whether terminal
// services are on; if they are, the first call for a user copies the file into
// the per-user folder (never overwriting) and answers that folder from then on.
// Any failure to create the folder or copy the file answers the program's folder.
std::string DiretorioIni(std::string_view nomeArquivo);
std::string DiretorioIni(std::string_view nomeArquivo, const Ambiente& ambiente);

// The per-user folder: APPDATA + s + "Zelorin" + s [+ installation level + s] +
// "NUVA_8" + s, where s is '/' when APPDATA holds a '/' and '\' otherwise. The
// installation level (the program folder's parent name, blanks made "_") is added
// only when USERDOMAIN (trimmed, upper case) equals the developer domain, which is
// never the case while that setting is empty. Empty when APPDATA is blank.
std::string PastaPorUsuario(const Ambiente& ambiente);

// Whether NUVA.INI of the program's folder turns terminal services on ("S").
bool TerminalServicesLigado(const Ambiente& ambiente);

// Hook for the application-wide error handler: the installer given here runs
// once, at the first DiretorioIni call made after it was set.
using InstaladorTratadorErros = void (*)();
void DefinirInstaladorTratadorErros(InstaladorTratadorErros instalador);

}  // namespace edumetra::core
