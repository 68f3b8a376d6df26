#pragma once
// How the program reports the page view of a form: the shared client, created on first
// use from the installation's settings, with the session's login as user id. Nothing is
// created or sent while no measurement id is configured.

#include <filesystem>
#include <functional>
#include <string>

#include "telemetry/ConfiguracaoAnalytics.h"

namespace edumetra::telemetry {

struct ContextoPrograma {
    std::filesystem::path arquivoIni;      // NUVA.INI of the configuration folder
    std::string login;                     // the session's login
    std::string versao;                    // the program's file version
    std::string resolucao;                 // "1920x1080"
    std::string profundidade;              // "24-bits"
    FonteEntidade entidade;                // the entity's city and state
    std::function<void()> aoCriarCliente;  // runs once reporting is on, before the client exists
};

// Forms whose page views are never sent (the wait window).
bool FormularioExcluido(const std::string& nomeClasse);

// Sends the form's page view (page and title: its class name) unless it is excluded or
// reporting is off. Never throws: a report that cannot be made is lost.
void RelataPaginaFormulario(const std::string& nomeClasse,
                            const std::function<ContextoPrograma()>& contexto);

}  // namespace edumetra::telemetry
