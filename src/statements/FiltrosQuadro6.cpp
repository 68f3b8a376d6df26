#include "statements/FiltrosQuadro6.h"

#include <vector>

namespace edumetra::statements {

namespace {

// Own-resource source groups.
const std::string OWN = "(FONGRUPO = '01' OR FONGRUPO = '03' OR FONGRUPO = '04')";
// Outside modalities 71, 73, 74, and outside modality 91 except element 3.1.91.13.
const std::string MOD =
    "((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') "
    "AND ((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%')))";
// As MOD, also admitting 3.3.91.39.44.
const std::string MODF =
    "((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') "
    "AND ((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%') OR "
    "(CATEC LIKE '3.3.91.39.44%')))";
// Not retirement pay, not pensions.
const std::string NAP = "(CATEC <> '3.1.90.01*') AND (CATEC <> '3.1.90.03*')";

// Retirement pay, pensions and the other expenditure with retired staff (three prefixes,
// the rest whole codes).
std::string exclusoes() {
    static const std::vector<std::string> categorias = {
        "3.1.90.01*",   "3.1.90.03*",   "3.1.90.05.02*", "3.1.90.05.22", "3.1.90.05.25",
        "3.1.90.05.27", "3.1.90.91.09", "3.1.90.91.10",  "3.1.90.91.15", "3.1.90.91.16",
        "3.1.90.91.23", "3.1.90.91.28", "3.1.90.91.30",  "3.1.90.91.36", "3.1.90.91.45",
        "3.1.90.91.47", "3.1.90.91.53", "3.1.90.91.54",  "3.1.90.91.56", "3.1.90.91.57",
        "3.1.90.91.58", "3.1.90.91.59", "3.1.90.92.03",  "3.1.90.92.31", "3.1.90.92.59",
        "3.1.90.94.03", "3.1.90.94.13", "3.1.91.13.10",  "3.3.90.47.12", "3.3.90.30.07",
        "3.3.90.39.41"};
    std::string texto;
    for (const auto& catec : categorias) {
        texto += texto.empty() ? "(" : " AND ";
        texto += "(CATEC <> '" + catec + "')";
    }
    return texto + ")";
}

// "(CAMPO = 'a' OR CAMPO = 'b' ...)"
std::string algum(const std::string& campo, const std::vector<std::string>& valores) {
    std::string texto;
    for (const auto& valor : valores) {
        texto += texto.empty() ? "(" : " OR ";
        texto += campo + " = '" + valor + "'";
    }
    return texto + ")";
}

// Earmark groups combined with the sub-functions they count in.
std::string vinculo(const std::vector<std::string>& grupos,
                    const std::vector<std::string>& subfuncoes) {
    return "(" + algum("VINGRUPO", grupos) + " AND " + algum("SUBFUNCAO", subfuncoes) + ")";
}

}  // namespace

std::string dotacaoInfantilQ6() {
    return OWN + " AND ((SUBFUNCAO = '365') OR (SUBFUNCAO = '367') OR (SUBFUNCAO = '122')) AND " +
           NAP + " AND " + MOD;
}

std::string execucaoInfantilQ6() {
    const std::string vinculos = "(" + vinculo({"200", "312"}, {"122", "365"}) + " OR " +
                                 vinculo({"112", "210", "211", "212", "213", "240", "241", "312"},
                                         {"122", "365", "366", "367", "368"}) +
                                 ")";
    return OWN + " AND " + vinculos + " AND " + exclusoes() + " AND " + MOD;
}

std::string dotacaoFundamentalQ6() {
    return OWN + " AND ((SUBFUNCAO = '361') OR (SUBFUNCAO = '366') OR (SUBFUNCAO = '368')) AND " +
           NAP + " AND " + MOD;
}

std::string execucaoFundamentalQ6() {
    const std::string vinculos = "(" + vinculo({"200"}, {"361", "366", "367"}) + " OR " +
                                 vinculo({"220", "221"}, {"122", "361", "366", "367", "368"}) +
                                 " OR " + vinculo({"112", "312"}, {"361"}) + ")";
    return OWN + " AND " + vinculos + " AND " + exclusoes() + " AND " + MODF;
}

const std::vector<LinhaReceitaQ6>& linhasReceitaQ6() {
    static const std::vector<LinhaReceitaQ6> linhas = {
        {1, "RECEITAS", "Próprios", kQ6Proprios, true},
        {2, "RECEITAS", "Transferências da União", kQ6TransferenciasUniao, true},
        {2, "RECEITAS", "Transferências do Estado", kQ6TransferenciasEstado, true},
        {2, "RETENÇÃO", "Retenções ao FUNDEB", kQ6RetencoesFundeb, false},
    };
    return linhas;
}

const std::vector<LinhaLiquidaQ6>& linhasLiquidasQ6() {
    static const std::vector<LinhaLiquidaQ6> linhas = {
        {31, "EDUCAÇÃO INFANTIL", "(ORDEM = 2)", " (ORDEM = 20)"},
        {30, "ENSINO FUNDAMENTAL", " (ORDEM = 1)", " (ORDEM = 10)"},
        {32, "RETENÇÃO AO FUNDEB", " (ORDEM = 3)", "(ORDEM = 25)"},
    };
    return linhas;
}

}  // namespace edumetra::statements
