#include "statements/ExercicioQuadros.h"

#include <functional>
#include <map>
#include <vector>

#include "statements/UClasseEnsinoQuadro1.h"

namespace edumetra::statements {

void defineExercicio(const std::string& entrada, const std::string& exercicio) {
    using Periodos = std::vector<PeriodoEnsino*>;
    // One line per list entry; the classes of statements still to come join their line.
    static const std::map<std::string, std::function<Periodos()>> classes = {
        {"1", [] { return Periodos{&TEnsinoQ1::Periodo}; }},
    };
    const auto it = classes.find(entrada);
    if (it == classes.end()) return;
    for (PeriodoEnsino* periodo : it->second()) periodo->Exercicio = exercicio;
}

}  // namespace edumetra::statements
