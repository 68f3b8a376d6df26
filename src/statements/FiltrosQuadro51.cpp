#include "statements/FiltrosQuadro51.h"

namespace edumetra::statements {

namespace {

const std::string F = "(FONGRUPO = '02' OR FONGRUPO = '05')";
const std::string REM =
    "(CATEC = '3.1.90.11*' OR CATEC = '3.1.90.13*' OR CATEC = '3.1.90.96*' OR "
    "CATEC = '3.1.90.92*' OR CATEC = '3.1.91.13*' OR CATEC = '3.1.90.04*' OR CATEC = '3.1.90.16*')";
const std::string NREM =
    "(NOT CATEC = '3.1.90.11*') AND (NOT CATEC = '3.1.90.13*') AND (NOT CATEC = '3.1.90.96*') AND "
    "(NOT CATEC = '3.1.90.92*') AND (NOT CATEC = '3.1.91.13*') AND (NOT CATEC = '3.1.90.04*') AND "
    "(NOT CATEC = '3.1.90.16*')";
const std::string MOD =
    "((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND "
    "((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%')))";
const std::string PES = "(CATEC LIKE '_.1.%')";
const std::string N91 = "(NOT CATEC LIKE '_._.__.91%')";
const std::string MAG = "(VINGRUPO = '251*')";
const std::string OUT = "(VINGRUPO = '252*' OR VINGRUPO = '250*' OR VINGRUPO = '253*')";
const std::string ALL =
    "(VINGRUPO = '251*' OR VINGRUPO = '252*' OR VINGRUPO = '250*' OR VINGRUPO = '253*')";
const std::string SUB361 = "(SUBFUNCAO = '361')";
const std::string SUB361PREFIXO = "(SUBFUNCAO = '361*')";

// Retired staff and pensioners paid under other elements.
std::string inativos() {
    static const char* const codigos[] = {
        "3.1.90.05.21", "3.1.90.05.22", "3.1.90.05.23", "3.1.90.05.25", "3.1.90.05.27",
        "3.1.90.91.10", "3.1.90.91.16", "3.1.90.91.30", "3.1.90.91.36", "3.1.90.91.47",
        "3.1.90.91.54", "3.1.90.91.57", "3.1.90.91.59", "3.1.90.94.13", "3.1.91.13.10",
        "3.1.91.13.12", "3.1.91.13.21", "3.1.91.13.23", "3.1.91.92.06", "3.1.91.92.10",
        "3.1.91.92.18", "3.1.91.92.22"};
    std::string texto;
    for (const char* codigo : codigos) {
        texto += texto.empty() ? "(" : " OR ";
        texto += std::string("CATEC = '") + codigo + "'";
    }
    return texto + ")";
}

std::string e(std::initializer_list<std::string> blocos) {
    std::string texto;
    for (const auto& b : blocos) texto += (texto.empty() ? "" : " AND ") + b;
    return texto;
}

}  // namespace

std::string consultaSaldoFundef() {
    return "SELECT CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2)) AS SALDO"
           " FROM CONDIA_TCE P" +
           condicaoSaldoFundef();
}

std::string condicaoSaldoFundef() {
    return " WHERE P.BALCO LIKE '89211%' AND P.CDFUNCAO = 12 AND P.DATAE <= :DATALIMITE"
           " AND P.IE <= 3 AND (P.VINGRUPO LIKE '250%' OR P.VINGRUPO LIKE '251%' OR"
           " P.VINGRUPO LIKE '252%' OR P.VINGRUPO LIKE '253%')";
}

const std::vector<LinhaQ51B>& linhasAplicacaoQ51() {
    static const std::vector<LinhaQ51B> linhas = [] {
        const std::string inat = inativos();
        const char* const aposentadoria = "(-) Desp.c/ Aposent. (3.1.90.01.00)";
        const char* const pensoes = "(-) Desp.c/ Pensões (3.1.90.03.00)";
        const char* const outrasInativos = "(-) Outras Despesas com Inativos";
        return std::vector<LinhaQ51B>{
            {1, kGrupoAplicacaoQ51, "", "TOTAL", e({F, SUB361}), ALL},
            {2, kGrupoAplicacaoQ51, "", "MAGISTÉRIO", e({F, SUB361, REM, MOD}),
             e({F, SUB361, MAG, PES, N91, MOD})},
            {3, kGrupoAplicacaoQ51, "", "OUTRAS", e({F, SUB361PREFIXO, NREM, MOD}), OUT},
            {10, kGrupoDeducoesQ51, "MAGISTÉRIO", aposentadoria, "",
             e({F, MAG, "((CATEC = '3.1.90.01*') OR (CATEC = '3.1.90.92.31*'))"})},
            {11, kGrupoDeducoesQ51, "MAGISTÉRIO", pensoes, "",
             e({F, MAG, "(CATEC = '3.1.90.03*')"})},
            {11, kGrupoDeducoesQ51, "MAGISTÉRIO", outrasInativos, "", e({F, MAG, inat})},
            {20, kGrupoDeducoesQ51, "OUTRAS", aposentadoria, "",
             e({F, OUT, "(CATEC = '3.1.90.01*')"})},
            // Pensions of the other earmark groups count whatever their source.
            {21, kGrupoDeducoesQ51, "OUTRAS", pensoes, "", e({OUT, "(CATEC = '3.1.90.03*')"})},
            {21, kGrupoDeducoesQ51, "OUTRAS", outrasInativos, "", e({F, OUT, inat})},
        };
    }();
    return linhas;
}

const std::vector<LinhaLiquidaQ51>& linhasLiquidasQ51() {
    static const std::vector<LinhaLiquidaQ51> linhas = {
        {30, "TOTAL", "(ORDEM = 1)", "(ORDEM = 10 OR ORDEM = 11 OR ORDEM = 20 OR ORDEM = 21)"},
        {31, "MAGISTÉRIO", " (ORDEM = 2)", "(ORDEM = 10 OR ORDEM = 11)"},
        {32, "OUTRAS", "(ORDEM = 3)", "(ORDEM = 20 OR ORDEM = 21)"},
    };
    return linhas;
}

}  // namespace edumetra::statements
