#pragma once
// The fiscal year the period dialog gives the statement classes of a list entry.

#include <string>

namespace edumetra::statements {

// Sets `Exercicio` of the classes the entry computes with ("5" also sets Quadro 2's,
// "6" also Quadro 1's, as the period dialog does).
void defineExercicio(const std::string& entrada, const std::string& exercicio);

}  // namespace edumetra::statements
