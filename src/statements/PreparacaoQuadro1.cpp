#include "statements/PreparacaoQuadro1.h"

#include "platform/db/Statement.h"

namespace edumetra::statements {

void PreparaCodigosReceita(db::Connection& conexao) {
    db::Transaction tr = conexao.begin();
    // Every digit of the separated code, in order: for codes written "XXXX.XX.XX.XX" this is
    // characters 1-4, 6-7, 9-10 and 12-13; longer codes keep their further digits, so that
    // eight-digit ledger codes followed by "0000" still find their names.
    db::execute(tr,
                "UPDATE RECTAB SET RECTAB.CODRENUMERO = "
                "CAST(SUBSTRING(REPLACE(RECTAB.CODRE, '.', '') FROM 1 FOR 13) AS VARCHAR(13))");
    tr.commit();
}

}  // namespace edumetra::statements
