#include "statements/FiltrosQuadro5.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace edumetra::statements {

namespace {

const std::string kVAAT =
    "( (VINGRUPO = '260' AND VINCODIGO='702') OR (VINGRUPO = '261' AND VINCODIGO='002') OR "
    "(VINGRUPO = '262' AND VINCODIGO='002') OR (VINGRUPO = '263' AND VINCODIGO='002') OR "
    "(VINGRUPO = '271' AND VINCODIGO='002') OR (VINGRUPO = '272' AND VINCODIGO='002') OR "
    "(VINGRUPO = '273' AND VINCODIGO='002') OR (VINGRUPO = '274' AND VINCODIGO='002')  )";

// Condition blocks of the expenditure lines.
const std::string F = "(FONGRUPO = '02' OR FONGRUPO = '05')";
const std::string E = "(FUNCAO = '12')";
const std::string SF =
    "(SUBFUNCAO = '122' OR SUBFUNCAO = '361' OR SUBFUNCAO = '365' OR SUBFUNCAO = '366' OR "
    "SUBFUNCAO = '367' OR SUBFUNCAO = '368')";
const std::string REM =
    "(CATEC = '3.1.90.11*' OR CATEC = '3.1.90.13*' OR CATEC = '3.1.90.92*' OR "
    "CATEC = '3.1.90.96*' OR CATEC = '3.1.91.13*' OR CATEC = '3.1.90.04*' OR "
    "CATEC = '3.1.90.16*')";
const std::string NREM =
    "((NOT CATEC = '3.1.90.11*') AND (NOT CATEC = '3.1.90.13*') AND (NOT CATEC = '3.1.90.92*') "
    "AND (NOT CATEC = '3.1.90.96*') AND (NOT CATEC = '3.1.90.04*') AND "
    "(NOT CATEC = '3.1.90.16*'))";
const std::string MOD =
    "((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') "
    "AND ((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%')))";
const std::string MOD0 =
    "((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') "
    "AND (NOT CATEC LIKE '_._.91%'))";
const std::string PES = "(CATEC LIKE '_.1.%')";
const std::string N91 = "(NOT CATEC LIKE '_._.__.91%')";
const std::string VAAR =
    "((VINGRUPO = '260' AND VINCODIGO = '703') OR (VINGRUPO IN "
    "('261','262','263','271','272','273','274') AND VINCODIGO = '003'))";
const std::string G1 =
    "((VINGRUPO = '261' OR VINGRUPO = '271' OR VINGRUPO = '272') AND (VINCODIGO <> '003'))";
const std::string G1V =
    "((VINGRUPO = '261' OR VINGRUPO = '271' OR VINGRUPO = '272') AND (VINCODIGO = '003'))";
const std::string G2 =
    "(VINGRUPO  = '260' OR VINGRUPO = '262' OR VINGRUPO = '263' OR VINGRUPO = '273' OR "
    "VINGRUPO = '274')";
const std::string G3 =
    "(VINGRUPO = '260' OR VINGRUPO = '262' OR VINGRUPO = '273' OR VINGRUPO = '274')";
const std::string APO = "(CATEC = '3.1.90.01*')";
const std::string PEN = "(CATEC = '3.1.90.03*')";

std::string inativos() {
    static const std::vector<std::string> categorias = {
        "3.1.90.91.09", "3.1.90.91.10", "3.1.90.91.15", "3.1.90.91.16", "3.1.90.91.23",
        "3.1.90.91.28", "3.1.90.91.30", "3.1.90.91.36", "3.1.90.91.45", "3.1.90.91.47",
        "3.1.90.91.53", "3.1.90.91.54", "3.1.90.91.56", "3.1.90.91.57", "3.1.90.91.58",
        "3.1.90.91.59", "3.1.90.92.03", "3.1.90.92.31", "3.1.90.92.59", "3.1.90.94.03",
        "3.1.90.94.13", "3.1.91.13.10", "3.1.91.13.12", "3.1.91.13.21", "3.1.91.13.23",
        "3.1.91.92.06", "3.1.91.92.10", "3.1.91.92.18", "3.1.91.92.22", "3.3.90.59.00",
        "3.3.90.92.59"};
    std::string texto;
    for (const auto& c : categorias)
        texto += (texto.empty() ? "(CATEC = '" : " OR CATEC = '") + c + "'";
    return texto + ")";
}

std::string todos(std::initializer_list<std::string> blocos) {
    std::string texto;
    for (const auto& b : blocos) texto += (texto.empty() ? "" : " AND ") + b;
    return "(" + texto + ")";
}

std::string algum(std::initializer_list<std::string> condicoes) {
    std::string texto;
    for (const auto& c : condicoes) texto += (texto.empty() ? "" : " OR ") + c;
    return "(" + texto + ")";
}

// Deductions: the group's application condition with the kind of retirement expenditure.
CondicoesLinhaQ5 deducao(const std::string& grupo, int tipo) {
    const std::string& natureza = tipo == 0 ? APO : tipo == 1 ? PEN : inativos();
    return {"", todos({F, grupo, SF, natureza})};
}

}  // namespace

std::string filtroVAATCapital() {
    return kVAAT +
           "AND (CATEC LIKE '4.4.%' OR CATEC LIKE '4.5.%') AND (NOT CATEC LIKE '_._.71%') AND "
           "(NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND "
           "(NOT CATEC LIKE '_._.91%')";
}

std::string filtroVAATInfantil() {
    return kVAAT +
           "AND (SUBFUNCAO = '122' OR SUBFUNCAO = '365' OR SUBFUNCAO = '366' OR "
           "SUBFUNCAO = '367' OR SUBFUNCAO = '368')AND (NOT CATEC LIKE '_._.71%') AND "
           "(NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND "
           "((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%'))";
}

CondicoesLinhaQ5 condicoesDespesaQ5(int ordem) {
    switch (ordem) {
    case 1: {
        const auto l2 = condicoesDespesaQ5(2), l3 = condicoesDespesaQ5(3),
                   l4 = condicoesDespesaQ5(4);
        return {algum({l2.dotacao, l3.dotacao, l4.dotacao}),
                algum({l2.execucao, l3.execucao, l4.execucao})};
    }
    case 2:
        return {todos({F, E, SF, REM, MOD, "(NOT " + VAAR + ")"}),
                todos({F, E, G1, SF, PES, MOD, N91})};
    case 3: return {todos({F, E, SF, REM, MOD, VAAR}), todos({F, E, G1V, SF, PES, MOD, N91})};
    case 4: return {todos({F, E, SF, NREM, MOD0}), todos({F, E, G2, SF, MOD})};
    case 10:
    case 11:
    case 12: return deducao(G1, ordem - 10);
    case 20:
    case 21:
    case 22: return deducao(G1V, ordem - 20);
    case 30:
    case 31:
    case 32: return deducao(G3, ordem - 30);
    default: break;
    }
    throw std::out_of_range("Linha de despesa do QUADRO 5 inexistente: " + std::to_string(ordem));
}

const std::vector<LinhaLiquidaQ5>& linhasLiquidasQ5() {
    static const std::vector<LinhaLiquidaQ5> linhas = {
        {40, " (ORDEM = 1)",
         "(ORDEM = 10 OR ORDEM = 11 OR ORDEM = 12 OR ORDEM = 20 OR ORDEM = 21 OR "
         "ORDEM = 22 OR ORDEM = 30 OR ORDEM = 31 OR ORDEM = 32)"},
        {41, " (ORDEM = 2)", "(ORDEM = 10 OR ORDEM = 11 OR ORDEM = 12)"},
        {42, " (ORDEM = 3)", "(ORDEM = 20 OR ORDEM = 21 OR ORDEM = 22)"},
        {43, " (ORDEM = 4)", "(ORDEM = 30 OR ORDEM = 31 OR ORDEM = 32)"},
    };
    return linhas;
}

}  // namespace edumetra::statements
