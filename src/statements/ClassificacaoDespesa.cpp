#include "statements/ClassificacaoDespesa.h"

#include "statements/FiltrosQuadro3.h"

namespace edumetra::statements {

const ClassificacaoDespesa& classificacaoNoDiario() {
    static const ClassificacaoDespesa diario{
        kFuncaoQ3, kSubfuncaoQ3, kCategoriaQ3, "D.MODALIDADE",
        " LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP"};
    return diario;
}

const ClassificacaoDespesa& classificacaoNasSomas() {
    static const ClassificacaoDespesa somas{"P.FUNCAO", "P.SUBFUNCAO", "P.CATEC", "P.MODALIDADE",
                                            ""};
    return somas;
}

}  // namespace edumetra::statements
