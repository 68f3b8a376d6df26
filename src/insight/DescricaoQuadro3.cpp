// Quadro 3: each row is one group of a section's ledger query (function, sub-function,
// source group, application, category); its five amounts are the section's five filters over
// the entries of that group.

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro3.h"
#include "statements/UClasseEnsinoQuadro3.h"

namespace edumetra::insight {

namespace {

using statements::kCategoriaQ3;
using statements::kFuncaoQ3;
using statements::kSubfuncaoQ3;
using statements::kVincodigoQ3;
using statements::kVingrupoQ3;

const std::vector<std::string> kMontantes = {"INICIAL", "ATUALIZADO", "EMPENHADO", "LIQUIDADO",
                                             "PAGO"};

// The row's group: each grouped expression equal to the row's value (an empty value is the
// expression's null or empty text, which the statement merges into one row).
struct CampoGrupo {
    const char* campo;
    std::string expressao;
};

const std::vector<CampoGrupo>& grupo() {
    static const std::vector<CampoGrupo> campos = {
        {"FUNCAO", kFuncaoQ3},     {"SUBFUNCAO", kSubfuncaoQ3}, {"FONGRUPO", "P.FONGRUPO"},
        {"VINGRUPO", kVingrupoQ3}, {"VINCODIGO", kVincodigoQ3}, {"CATEC", kCategoriaQ3}};
    return campos;
}

std::vector<std::string> colunas(const std::string& conjunto) {
    return conjunto == "cdsQ3" || conjunto == "cdsQ3Base" ? kMontantes : std::vector<std::string>{};
}

std::optional<OrigemValor> origem(const std::string& conjunto, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    const int quadro = linha["QUADRO"].asInteger();
    if (quadro != 1 && quadro != 2) return std::nullopt;
    const auto filtros = statements::filtrosSecao(
        quadro == 1 ? statements::SecaoQ3::Tipicas : statements::SecaoQ3::Atipicas,
        conjunto == "cdsQ3" ? statements::exclusaoQuadro3() : std::string());
    const std::string* condicoes[] = {&filtros.Filtro1, &filtros.Filtro2, &filtros.Filtro3,
                                      &filtros.Filtro4, &filtros.Filtro5};
    std::size_t passo = 0;
    while (passo < kMontantes.size() && kMontantes[passo] != coluna) ++passo;
    if (passo == kMontantes.size()) return std::nullopt;

    FiltroDiario f{statements::juncoesQuadro3(),
                   *condicoes[passo],
                   {},
                   passo < 2 ? Sinal::DebitoMenosCredito : Sinal::CreditoMenosDebito};
    for (const auto& c : grupo()) {
        f.condicao += " AND COALESCE(" + c.expressao + ",'') = :" + c.campo;
        f.parametros.emplace_back(c.campo, db::Value(linha[c.campo].asString()));
    }
    return OrigemValor{{f}, {}};
}

}  // namespace

const RegistroDescricao registro{{"3", colunas, origem}};

}  // namespace edumetra::insight
