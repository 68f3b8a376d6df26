#pragma once
// Writes the panel of the legal minimums as text (for a person) or JSON.

#include <ostream>

#include "insight/PainelMinimos.h"

namespace edumetra::insight {

// "28,28 %"; "-" for nothing.
std::string textoPercentual(std::optional<double> v);
// An amount as "13.600,00"; "-" for nothing.
std::string textoValor(std::optional<double> v);

void escrevePainelTexto(std::ostream& out, const Painel& painel);
// {"exercicio": 2024, "mes": 6, "perfilAnterior": false, "explicacao": "...", "indicadores":
// [{"chave", "titulo", "minimo", "percentual", "projecao", "situacao", "mensal": [...], "falta", "ritmoMensal"}]}
void escrevePainelJson(std::ostream& out, const Painel& painel);

}  // namespace edumetra::insight
