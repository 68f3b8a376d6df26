#pragma once
// Year-end projection of a legal minimum (an expenditure over a revenue base, in percent) from
// the months posted so far, and the state it gives.

#include <optional>
#include <vector>

namespace edumetra::insight {

// The amounts accumulated from January to the end of one month.
struct Acumulado {
    double numerador = 0;  // expenditure applied
    double base = 0;       // revenue it is measured against
};

// Last year's accumulated amounts at the end of each of its twelve months, when its database
// exists.
using PerfilAnual = std::vector<Acumulado>;

// The year-end percentage projected from the accumulated amounts of months 1..M (M = size,
// 1 to 12): each amount grows to the year's end as last year's did after month M (its
// year-end total over its month-M total), or linearly (× 12 / M) without a profile or when
// last year's month-M amount is 0. Nothing when the projected base is 0.
std::optional<double> projetaPercentual(const std::vector<Acumulado>& meses,
                                        const PerfilAnual* perfil);

// What is still to apply by 31/12 to reach a minimum on the projected base: the minimum's share
// of the base projected as projetaPercentual projects it, less what was applied up to month M,
// and 0 when that is reached already; the pace spreads it over the months after M (nothing
// with the year closed). Nothing at all when the projected base is 0.
struct Falta {
    double valor = 0;
    std::optional<double> ritmoMensal;
};
std::optional<Falta> quantoFalta(const std::vector<Acumulado>& meses, const PerfilAnual* perfil,
                                 double minimo);

enum class Situacao { Cumprido, EmRisco, NaoCumprido };

// With the year closed (twelve months posted) the figure decides: met or not met. With the
// year open: at risk when the projection is below the minimum (or missing), met otherwise.
Situacao situacao(std::optional<double> percentual, std::optional<double> projecao, double minimo,
                  int mes);

// "cumprido", "em risco", "não cumprido".
const char* textoSituacao(Situacao s);

}  // namespace edumetra::insight
