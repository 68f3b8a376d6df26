#pragma once
// The installation check: everything the program needs to compute, print and publish the
// statements, one line per item, each "ok" or the problem and what to do about it.

#include <functional>
#include <string>
#include <vector>

#include "core/Ambiente.h"
#include "core/Sessao.h"

namespace edumetra::diagnostics {

enum class Gravidade {
    Ok,
    Aviso,   // works, but something is missing (publication, paper printing, speed)
    Impede,  // the statements cannot be computed or printed
};

struct Item {
    Gravidade gravidade = Gravidade::Ok;
    std::string assunto;  // "NUVA.INI", "Base de dados", ...
    std::string texto;    // what was found; for a problem, the cause and what to do
};

struct Diagnostico {
    std::vector<Item> itens;

    void ok(std::string assunto, std::string texto);
    void aviso(std::string assunto, std::string texto);
    void impede(std::string assunto, std::string texto);

    bool impedeImpressao() const;
    // One line per item ("ok       NUVA.INI: ...", "AVISO    ...", "PROBLEMA ...") and a last
    // line with the verdict.
    std::string texto() const;
};

// What the check takes from outside the database, so that tests can give their own.
struct Entrada {
    core::Ambiente ambiente = core::AmbienteDoProcesso();
    core::Sessao sessao;                                           // the host's session
    std::function<std::vector<std::string>()> familiasInstaladas;  // font families
    std::function<std::vector<std::string>()> impressoras;         // print queues
    int esperaServidorMs = 0;  // how long a server may take to answer; 0: [NUVA] TempoConexao
};

// The families and queues of this machine (needs a Qt GUI application).
Entrada entradaDoProcesso(const core::Sessao& sessao);

// Runs every check; never throws for what it finds (each failure becomes a line).
Diagnostico VerificaInstalacao(const Entrada& entrada);

}  // namespace edumetra::diagnostics
