#include "statements/FiltrosQuadro8.h"

namespace edumetra::statements {

const std::vector<LinhaResumoB>& linhasResumoB() {
    const char* const kProprios = "Recursos Próprios - Ed. Básica";
    const char* const kFundef = "FUNDEF EXERC.ANTERIORES";
    static const std::vector<LinhaResumoB> linhas = {
        // Quadro 6 part C's net lines 30 to 32 (elementary, early-childhood, FUNDEB retention).
        {1, kProprios, kProprios, "6", "cdsQ6C", "(ORDEM = 30 OR ORDEM = 31 OR ORDEM = 32)", true},
        // Quadro 5 part C's net lines 41, 42, 43 and 40.
        {2, "FUNDEB", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)", "5", "cdsQ5C",
         " ORDEM = 41 ", true},
        {3, "FUNDEB", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - VAAR", "5", "cdsQ5C", " ORDEM = 42 ", true},
        {3, "FUNDEB", "OUTRAS", "5", "cdsQ5C", " ORDEM = 43 ", false},
        {4, "FUNDEB", "TOTAL (mín. 90%)**", "5", "cdsQ5C", " ORDEM = 40 ", true},
        // Quadro 5.1 part B's net lines 31 (teaching staff) and 30 (total).
        {5, kFundef, "Magistério", "5.1", "cdsQ51B", " ORDEM = 31 ", true},
        {6, kFundef, "Total", "5.1", "cdsQ51B", " ORDEM = 30 ", true},
    };
    return linhas;
}

}  // namespace edumetra::statements
