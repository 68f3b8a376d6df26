// Quadro 1: each revenue-code row is read from the ledger with its line's filters and the
// row's code; caption rows total the lines their formula names.

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro1.h"
#include "statements/UClasseEnsinoQuadro1.h"

namespace edumetra::insight {

namespace {

using statements::LinhaQuadro1;

// The statement's step that gives the line its amounts: its ledger query or its total;
// nullptr for a caption line without amounts.
const LinhaQuadro1* passoDaLinha(int seq) {
    for (const auto& l : statements::linhasQuadro1())
        if (l.seq == seq && l.tipo != LinhaQuadro1::Tipo::Legenda) return &l;
    return nullptr;
}

FiltroDiario filtroDoCodigo(const std::string& condicao, const std::string& codigo, Sinal sinal) {
    return {statements::kJuncaoReceitaQ1,
            condicao + " AND P.CODRE = :CODRE",
            {{"CODRE", db::Value(codigo)}},
            sinal};
}

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto != "cdsQ1") return {};
    return {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"};
}

std::optional<OrigemValor> origem(const std::string& conjunto, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    const LinhaQuadro1* passo = passoDaLinha(linha["SEQ"].asInteger());
    if (!passo) return std::nullopt;
    if (passo->tipo == LinhaQuadro1::Tipo::Total)
        return OrigemValor{{}, componentesDaFormula("1", conjunto, "SEQ", passo->formula, coluna)};
    const auto f = statements::filtrosDaLinha(*passo);
    const std::string codigo = linha["RECEITA"].asString();
    OrigemValor o;
    if (coluna == "PREV_INICIAL")
        o.filtros.push_back(filtroDoCodigo(f.Filtro1, codigo, Sinal::DebitoMenosCredito));
    if (coluna == "PREV_ATUAL")
        o.filtros.push_back(filtroDoCodigo(f.Filtro2, codigo, Sinal::DebitoMenosCredito));
    if (coluna == "ACUMULADO") {
        o.filtros.push_back(filtroDoCodigo(f.Filtro3, codigo, Sinal::CreditoMenosDebito));
        if (!f.Filtro4.empty())
            o.filtros.push_back(filtroDoCodigo(f.Filtro4, codigo, Sinal::DeducaoAbsoluta));
    }
    return o;
}

}  // namespace

const RegistroDescricao registro{{"1", colunas, origem}};

}  // namespace edumetra::insight
