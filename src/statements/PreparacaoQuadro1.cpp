#include "statements/PreparacaoQuadro1.h"

#include "platform/db/Statement.h"

namespace edumetra::statements {

void PreparaCodigosReceita(db::Connection& conexao) {
    db::Transaction tr = conexao.begin();
    db::execute(tr,
                "UPDATE RECTAB SET RECTAB.CODRENUMERO = CAST(SUBSTRING(RECTAB.CODRE FROM 1 FOR 4)||"
                "  SUBSTRING(RECTAB.CODRE FROM 6 FOR 2)||  SUBSTRING(RECTAB.CODRE FROM 9 FOR 2)||"
                "  SUBSTRING(RECTAB.CODRE FROM 12 FOR 2) AS VARCHAR(13))");
    tr.commit();
}

}  // namespace edumetra::statements
