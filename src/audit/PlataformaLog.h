#pragma once
// What the audit trail records about the running program and machine.

#include <string>

#include "core/Ambiente.h"

namespace edumetra::audit {

struct DadosPlataforma {
    std::string caminhoPrograma;  // full path and file name
    std::string nomePrograma;     // file name
    std::string versao;           // four numbers joined by "."
    std::string computador;       // "host (1.2.3.4)", either part alone, or empty
    std::string tipoConexao;      // NUVA.INI [NUVA] Tipo, default "TERMINAL"
    std::string usuarioSO;        // login name; "Unknown" when unreadable or over 19 characters
};

// The values of this process (the configuration read through the environment).
DadosPlataforma dadosPlataforma(const core::Ambiente& ambiente = core::AmbienteDoProcesso());

// "S" when the file name contains ".DLL" or the path contains "\\" (upper case, any position).
std::string sessaoWeb(const std::string& caminhoPrograma, const std::string& nomePrograma);

// "name (address)", the known one alone, or empty.
std::string textoComputador(const std::string& nome, const std::string& endereco);

// The login name as a 20-character buffer would hold it: "Unknown" when empty or longer than 19.
std::string usuarioSistema(const std::string& nome);

}  // namespace edumetra::audit
