// Quadro 1: each revenue-code row is read from the ledger with its line's filters and the
// row's code; caption rows total the lines their formula names.

#include <map>

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro1.h"
#include "statements/UClasseEnsinoQuadro1.h"

namespace edumetra::insight {

namespace {

using statements::CodigosQ1;

struct LinhaQ1 {
    CodigosQ1 codigos;
    bool fundeb;          // FUNDEB deduction lines (section 2)
    bool semContas29113;  // line 41
};

const std::map<int, LinhaQ1>& linhasDoDiario() {
    static const std::map<int, LinhaQ1> linhas = {
        {4, {CodigosQ1::Impostos, false, false}},   {11, {CodigosQ1::DividaAtiva, false, false}},
        {21, {CodigosQ1::JurosMultas, false, false}}, {32, {CodigosQ1::Federais, false, false}},
        {41, {CodigosQ1::Estaduais, false, true}},  {63, {CodigosQ1::Federais, true, false}},
        {71, {CodigosQ1::Estaduais, true, false}}};
    return linhas;
}

const std::map<int, std::string>& formulas() {
    static const std::map<int, std::string> totais = {
        {3, "4+"},   {10, "11+"}, {20, "21+"}, {2, "3+10+20+"}, {31, "32+"}, {40, "41+"},
        {30, "31+40+"}, {50, "2+30+"}, {62, "63+"}, {70, "71+"}, {61, "62+70+"}};
    return totais;
}

FiltroDiario filtroDoCodigo(const std::string& condicao, const std::string& codigo, Sinal sinal) {
    return {statements::kJuncaoReceitaQ1, condicao + " AND P.CODRE = :CODRE", {{"CODRE", db::Value(codigo)}}, sinal};
}

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto != "cdsQ1") return {};
    return {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"};
}

std::optional<OrigemValor> origem(const std::string& conjunto, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    const int seq = linha["SEQ"].asInteger();
    if (const auto total = formulas().find(seq); total != formulas().end())
        return OrigemValor{{}, componentesDaFormula("1", conjunto, "SEQ", total->second, coluna)};
    const auto l = linhasDoDiario().find(seq);
    if (l == linhasDoDiario().end()) return std::nullopt;
    const auto f = l->second.fundeb ? statements::filtrosFundeb(l->second.codigos)
                                    : statements::filtrosReceita(l->second.codigos, l->second.semContas29113);
    const std::string codigo = linha["RECEITA"].asString();
    OrigemValor o;
    if (coluna == "PREV_INICIAL") o.filtros.push_back(filtroDoCodigo(f.Filtro1, codigo, Sinal::DebitoMenosCredito));
    if (coluna == "PREV_ATUAL") o.filtros.push_back(filtroDoCodigo(f.Filtro2, codigo, Sinal::DebitoMenosCredito));
    if (coluna == "ACUMULADO") {
        o.filtros.push_back(filtroDoCodigo(f.Filtro3, codigo, Sinal::CreditoMenosDebito));
        if (!f.Filtro4.empty()) o.filtros.push_back(filtroDoCodigo(f.Filtro4, codigo, Sinal::DeducaoAbsoluta));
    }
    return o;
}

}  // namespace

const DescricaoQuadro& descricaoQuadro1() {
    static const DescricaoQuadro d{"1", colunas, origem};
    return d;
}

}  // namespace edumetra::insight
