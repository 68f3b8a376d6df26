#pragma once
// The panel of the legal minimums for the fiscal year up to its latest posted month: own
// resources in education over tax revenue (25 %), FUNDEB on basic-education professionals
// (70 %), FUNDEB applied (90 %), and the VAAT complementation in capital expenditure (15 %)
// and in early-childhood education (50 %). Figures are those Quadros 5 and 6 print for
// January to the month's end (liquidated expenditure), month by month, with a year-end
// projection and a state.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "insight/ProjecaoAnual.h"
#include "platform/db/Connection.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::insight {

struct Indicador {
    std::string
        chave;  // "ensino25", "profissionais70", "fundeb90", "vaatCapital15", "vaatInfantil50"
    std::string titulo;                // e.g. "Recursos próprios aplicados no ensino"
    double minimo = 0;                 // percent
    std::optional<double> percentual;  // at the latest posted month, as the statement prints it
    std::optional<double> projecao;    // at the year's end
    Situacao situacao = Situacao::EmRisco;
    // Still to apply by 31/12 on the projected base (0 when reached), and per remaining month;
    // nothing without a projected base (the pace also with the year closed).
    std::optional<double> falta;
    std::optional<double> ritmoMensal;
    std::vector<std::optional<double>> mensal;  // the percentage at the end of months 1..mes
};

struct Painel {
    int exercicio = 0;
    int mes = 0;                  // latest posted month (1 to 12)
    bool perfilAnterior = false;  // projected with last year's monthly profile
    std::vector<Indicador> indicadores;
};

// One indicator read from Quadros 5 and 6 computed for the same period: the percentage as
// printed and the amounts it is made of.
struct Apuracao {
    std::optional<double> percentual;
    Acumulado acumulado;
};

// The five indicators of Quadro 5's and Quadro 6's results (same period), in panel order.
std::vector<Apuracao> apuraIndicadores(const statements::ResultadoQuadro& q5,
                                       const statements::ResultadoQuadro& q6);

// What a caller that shows the computation gives it: the step being computed, and a flag
// another thread may set to stop it (statements::CalculoInterrompido at the next query).
struct AndamentoPainel {
    std::function<void(const std::string&)> passo;
    const std::atomic<bool>* cancelado = nullptr;
};

// Computes the panel on the year's database (and last year's, when given, for the profile).
// With the year closed (December posted) the projection is the figure itself. Throws
// core::ErroUsuario when the ledger has no entry of the year.
Painel calculaPainel(db::Connection& conexao, int exercicio, db::Connection* anterior,
                     const std::string& tipoQuadro2 = "O", const AndamentoPainel& andamento = {});

// The line that explains the projection, under the panel.
std::string explicacaoProjecao(const Painel& painel);

}  // namespace edumetra::insight
