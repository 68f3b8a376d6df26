// Quadro 3: each row is one group of a section's ledger query (function, sub-function,
// source group, application, category); its five amounts are the section's five filters over
// the entries of that group.

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro3.h"

namespace edumetra::insight {

namespace {

using statements::kCategoriaQ3;
using statements::kFuncaoQ3;
using statements::kSubfuncaoQ3;

const std::string kJuncoes =
    std::string(" LEFT JOIN FONGRUPO F ON F.FONGRUPO = P.FONGRUPO"
                " LEFT JOIN VINCODIGO V ON V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO"
                " LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES"
                " LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP"
                " LEFT JOIN TABCATEC T ON T.CATEC = ") +
    kCategoriaQ3 + " LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = " + kSubfuncaoQ3;

const std::vector<std::string> kMontantes = {"INICIAL", "ATUALIZADO", "EMPENHADO", "LIQUIDADO", "PAGO"};

// The row's group: each grouped expression equal to the row's value (an empty value is the
// expression's null or empty text, which the statement merges into one row).
struct CampoGrupo {
    const char* campo;
    std::string expressao;
};

const std::vector<CampoGrupo>& grupo() {
    static const std::vector<CampoGrupo> campos = {
        {"FUNCAO", kFuncaoQ3},
        {"SUBFUNCAO", kSubfuncaoQ3},
        {"FONGRUPO", "P.FONGRUPO"},
        {"VINGRUPO", "COALESCE(P.VINGRUPO,'000')"},
        {"VINCODIGO", "COALESCE(P.VINCODIGO,'000')"},
        {"CATEC", kCategoriaQ3}};
    return campos;
}

std::vector<std::string> colunas(const std::string& conjunto) {
    return conjunto == "cdsQ3" || conjunto == "cdsQ3Base" ? kMontantes : std::vector<std::string>{};
}

std::optional<OrigemValor> origem(const std::string& conjunto, const LinhaConjunto& linha, const std::string& coluna) {
    const int quadro = linha["QUADRO"].asInteger();
    if (quadro != 1 && quadro != 2) return std::nullopt;
    const auto filtros = statements::filtrosSecao(quadro == 1 ? statements::SecaoQ3::Tipicas
                                                              : statements::SecaoQ3::Atipicas,
                                                  conjunto == "cdsQ3" ? statements::exclusaoQuadro3() : std::string());
    const std::string* condicoes[] = {&filtros.Filtro1, &filtros.Filtro2, &filtros.Filtro3, &filtros.Filtro4,
                                      &filtros.Filtro5};
    std::size_t passo = 0;
    while (passo < kMontantes.size() && kMontantes[passo] != coluna) ++passo;
    if (passo == kMontantes.size()) return std::nullopt;

    FiltroDiario f{kJuncoes, *condicoes[passo], {}, passo < 2 ? Sinal::DebitoMenosCredito : Sinal::CreditoMenosDebito};
    for (const auto& c : grupo()) {
        f.condicao += " AND COALESCE(" + c.expressao + ",'') = :" + c.campo;
        f.parametros.emplace_back(c.campo, db::Value(linha[c.campo].asString()));
    }
    return OrigemValor{{f}, {}};
}

}  // namespace

const DescricaoQuadro& descricaoQuadro3() {
    static const DescricaoQuadro d{"3", colunas, origem};
    return d;
}

}  // namespace edumetra::insight
