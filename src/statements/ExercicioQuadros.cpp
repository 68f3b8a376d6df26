#include "statements/ExercicioQuadros.h"

#include <functional>
#include <map>
#include <vector>

#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "statements/UClasseEnsinoQuadro3.h"
#include "statements/UClasseEnsinoQuadro4.h"
#include "statements/UClasseEnsinoQuadro5.h"
#include "statements/UClasseEnsinoQuadro51.h"
#include "statements/UClasseEnsinoQuadro6.h"
#include "statements/UClasseEnsinoQuadro8.h"
#include "statements/UClasseEnsinoQuadro9.h"

namespace edumetra::statements {

void defineExercicio(const std::string& entrada, const std::string& exercicio) {
    using Periodos = std::vector<PeriodoEnsino*>;
    // One line per list entry; the classes of statements still to come join their line.
    static const std::map<std::string, std::function<Periodos()>> classes = {
        {"1", [] { return Periodos{&TEnsinoQ1::Periodo}; }},
        {"2", [] { return Periodos{&TEnsinoQ2::Periodo}; }},
        {"3", [] { return Periodos{&TEnsinoQ3::Periodo}; }},
        {"4", [] { return Periodos{&TEnsinoQ4::Periodo}; }},
        {"5", [] { return Periodos{&TEnsinoQ5::Periodo, &TEnsinoQ2::Periodo}; }},
        {"5.1", [] { return Periodos{&TEnsinoQ51::Periodo}; }},
        {"6", [] { return Periodos{&TEnsinoQ6::Periodo, &TEnsinoQ1::Periodo}; }},
        {"7", [] { return Periodos{&TEnsinoQ8::Periodo}; }},
        {"8", [] { return Periodos{&TEnsinoQ9::Periodo}; }},
    };
    const auto it = classes.find(entrada);
    if (it == classes.end()) return;
    for (PeriodoEnsino* periodo : it->second()) periodo->Exercicio = exercicio;
}

}  // namespace edumetra::statements
