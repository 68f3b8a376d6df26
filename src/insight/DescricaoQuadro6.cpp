// Quadro 6: the revenue lines sum Quadro 1's lines, the gains lines Quadro 2's rows, the net
// lines subtract the deductions from the expenditure lines above them.

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro6.h"

namespace edumetra::insight {

namespace {

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ6A") return {"VALOR1", "VALOR2"};
    if (conjunto == "cdsQ6C") return {"DOTACAO", "EMPENHADO", "LIQUIDADO", "PAGO"};
    return {};
}

std::optional<OrigemValor> receita(const LinhaConjunto& linha, const std::string& coluna) {
    const std::string titulo = linha["TITULO"].asString();
    for (const auto& l : statements::linhasReceitaQ6())
        if (titulo == l.titulo)
            return OrigemValor{
                {},
                {{"1", "cdsQ1", l.condicao, coluna == "VALOR1" ? "PREV_ATUAL" : "ACUMULADO", 1}}};
    return std::nullopt;
}

// Part C: the expenditure lines sum Quadro 3's rows, the gains lines Quadro 2's; a net line
// subtracts its deduction line from its minuend line.
std::optional<OrigemValor> aplicacao(const LinhaConjunto& linha, const std::string& coluna) {
    const int ordem = linha["ORDEM"].asInteger();
    for (const auto& l : statements::linhasLiquidasQ6())
        if (l.ordem == ordem)
            return OrigemValor{
                {},
                {{"6", "cdsQ6C", l.minuendo, coluna, 1}, {"6", "cdsQ6C", l.deducao, coluna, -1}}};
    if (ordem == 1 || ordem == 2) {
        const bool dotacao = coluna == "DOTACAO";
        const std::string filtro = ordem == 1 ? (dotacao ? statements::dotacaoFundamentalQ6()
                                                         : statements::execucaoFundamentalQ6())
                                              : (dotacao ? statements::dotacaoInfantilQ6()
                                                         : statements::execucaoInfantilQ6());
        return OrigemValor{{},
                           {{"3", "cdsQ3Base", filtro, dotacao ? "ATUALIZADO" : coluna, 1, false}}};
    }
    switch (ordem) {
    case 10:
        return OrigemValor{{}, {{"2", "cdsQ2", statements::kQ6GanhosFundamental, "ACUMULADO", 1}}};
    case 20:
        return OrigemValor{{}, {{"2", "cdsQ2", statements::kQ6GanhosInfantil, "ACUMULADO", 1}}};
    default: return std::nullopt;
    }
}

std::optional<OrigemValor> origem(const std::string& conjunto, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    if (conjunto == "cdsQ6A") return receita(linha, coluna);
    if (conjunto == "cdsQ6C") return aplicacao(linha, coluna);
    return std::nullopt;
}

}  // namespace

const RegistroDescricao registro{{"6", colunas, origem}};

}  // namespace edumetra::insight
