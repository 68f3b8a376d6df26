#pragma once
// What the configuration takes from the process: the program's folder, the
// configuration-folder override and the environment variables it reads.
// DiretorioIni, Caminho and the credentials take an Ambiente so that tests can
// give their own; AmbienteDoProcesso() reads the real one.

#include <string>

namespace edumetra::core {

struct Ambiente {
    // The program's folder, with its closing separator ("/opt/edumetra/", "C:\NUVA\").
    std::string pastaPrograma;
    // When not empty, the folder used in the program folder's place to find the
    // configuration file (command line "--ini DIR", environment EDUMETRA_INI_DIR).
    std::string pastaIniDefinida;
    std::string appData;     // APPDATA
    std::string userDomain;  // USERDOMAIN
    // The developer domain that adds one level to the per-user folder: environment
    // EDUMETRA_DOMINIO_DESENVOLVEDOR; empty (the default) leaves the level out.
    std::string dominioDesenvolvedor;
    std::string iscUser;      // ISC_USER (Firebird's own variable)
    std::string iscPassword;  // ISC_PASSWORD

    // The folder that holds the installation's configuration file: the override
    // when set, else the program's folder. Always with a closing separator.
    std::string pastaBase() const;
};

// The running process: program folder from the executable's path, override from
// DefinirPastaIni or else EDUMETRA_INI_DIR, and the environment variables above.
Ambiente AmbienteDoProcesso();

// Sets the configuration-folder override (empty removes it; EDUMETRA_INI_DIR then applies).
void DefinirPastaIni(const std::string& pasta);

// The text with a closing separator added when it has none ('/' or '\' as the
// text already uses, the system's own otherwise). Empty stays empty.
std::string comSeparadorFinal(std::string pasta);

}  // namespace edumetra::core
