#include "statements/FiltrosVinculados.h"

namespace edumetra::statements {

namespace {

// The 36 earmark groups of receipts and expenditure.
const char* const kGruposVinculados =
    "VINGRUPO IN ('200','201','202','203','204','205','206','207','210','212','213','220','230',"
    "'232','233','240','242','243','280','281','282','283','284','285','286','287','288','291',"
    "'292','293','294','295','296','297','298','299')";

const char* const kFontes = "FONGRUPO IN ('02','05')";

// The narrower condition of the balances.
const char* const kGruposSaldo =
    "VINGRUPO = '2*' AND (VINGRUPO IN ('200','210','220','230','240') OR VINGRUPO = '25*' OR "
    "VINGRUPO = '26*')";

}  // namespace

const std::string& filtroReceitasQ7() {
    static const std::string f = std::string("QUADRO = 1 AND SEQ = 1 AND ") + kGruposVinculados +
                                 " AND CODRE <> '1321*' AND " + kFontes;
    return f;
}

const std::string& filtroSaldoAnteriorQ7() {
    static const std::string f = std::string("QUADRO = 2 AND SEQ = 0007 AND ") + kGruposSaldo;
    return f;
}

const std::string& filtroDespesasQ7() {
    static const std::string f = std::string(kGruposVinculados) + " AND " + kFontes;
    return f;
}

const std::string& filtroDisponivelQ7() {
    static const std::string f = kGruposSaldo;
    return f;
}

}  // namespace edumetra::statements
