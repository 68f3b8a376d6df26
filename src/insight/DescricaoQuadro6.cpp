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
    const char* condicao = titulo == "Próprios"                   ? statements::kQ6Proprios
                           : titulo == "Transferências da União"  ? statements::kQ6TransferenciasUniao
                           : titulo == "Transferências do Estado" ? statements::kQ6TransferenciasEstado
                           : titulo == "Retenções ao FUNDEB"      ? statements::kQ6RetencoesFundeb
                                                                  : nullptr;
    if (!condicao) return std::nullopt;
    return OrigemValor{{}, {{"1", "cdsQ1", condicao, coluna == "VALOR1" ? "PREV_ATUAL" : "ACUMULADO", 1}}};
}

// The net lines: (minuend row, deduction row) by order number.
std::optional<OrigemValor> aplicacao(const LinhaConjunto& linha, const std::string& coluna) {
    const int ordem = linha["ORDEM"].asInteger();
    auto liquida = [&](int minuendo, int deducao) {
        return OrigemValor{{}, {{"6", "cdsQ6C", "ORDEM = " + std::to_string(minuendo), coluna, 1},
                                {"6", "cdsQ6C", "ORDEM = " + std::to_string(deducao), coluna, -1}}};
    };
    if (ordem == 1 || ordem == 2) {
        const bool dotacao = coluna == "DOTACAO";
        const std::string filtro = ordem == 1 ? (dotacao ? statements::dotacaoFundamentalQ6() : statements::execucaoFundamentalQ6())
                                              : (dotacao ? statements::dotacaoInfantilQ6() : statements::execucaoInfantilQ6());
        return OrigemValor{{}, {{"3", "cdsQ3Base", filtro, dotacao ? "ATUALIZADO" : coluna, 1, false}}};
    }
    switch (ordem) {
        case 10: return OrigemValor{{}, {{"2", "cdsQ2", statements::kQ6GanhosFundamental, "ACUMULADO", 1}}};
        case 20: return OrigemValor{{}, {{"2", "cdsQ2", statements::kQ6GanhosInfantil, "ACUMULADO", 1}}};
        case 30: return liquida(1, 10);
        case 31: return liquida(2, 20);
        case 32: return liquida(3, 25);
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

const DescricaoQuadro& descricaoQuadro6() {
    static const DescricaoQuadro d{"6", colunas, origem};
    return d;
}

}  // namespace edumetra::insight
